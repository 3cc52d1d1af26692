// Gets the position through the location plugin, for the login.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/location/LocationStruct.h"
#include "sdk/location/ProtocolGenericListener.h"

#include <memory>
#include <mutex>
#include <vector>

namespace ulmek {

class ProtocolGeneric;

class LocationRetriever : public Singleton<LocationRetriever>, public ProtocolGenericListener {
public:
    static constexpr const char* kPluginName = "LocationRetriever";

    static void destruct() { resetInstance(); }

    LocationRetriever();
    ~LocationRetriever() override;

    /// The callback runs on the thread of the plugin's answer. Without the plugin it never does.
    void getLocation(LocationCallback callback);

    void onActionResult(bool ok, const std::string& latitude, const std::string& longitude) override;
    void onLocationUpdated(bool ok, const std::string& latitude, const std::string& longitude);

private:
    std::mutex _mutex;
    std::vector<LocationCallback> _waiting;
    std::unique_ptr<ProtocolGeneric> _plugin; ///< Last, so that it stops reporting before the rest goes.
};

} // namespace ulmek
