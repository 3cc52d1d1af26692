// The last known position, and the callbacks that wait for a fresh one.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/location/LocationStruct.h"

#include <vector>

namespace ulmek {

/// Main thread only.
class LocationManager : public Singleton<LocationManager> {
public:
    static constexpr const char* kUnknown = "0.0";

    /// Answers at once when the position is known and `force` is off; otherwise asks Java.
    void getLocation(LocationCallback callback, bool force);
    /// The same, and returns the position as it is known now.
    LocationStruct getLocationSync(LocationCallback callback, bool force);
    bool needToUpdateLocation() const;
    /// Keeps the texts whatever `ok` says.
    void updateLocation(bool ok, const std::string& latitude, const std::string& longitude);

private:
    LocationStruct _location{kUnknown, kUnknown};
    std::vector<LocationCallback> _waiting;
};

} // namespace ulmek
