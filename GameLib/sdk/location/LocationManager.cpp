#include "sdk/location/LocationManager.h"

#include "sdk/device/DeviceHelper.h"

#include <utility>

namespace ulmek {

void LocationManager::getLocation(LocationCallback callback, bool force) {
    if (callback)
        _waiting.push_back(std::move(callback));
    if (force || needToUpdateLocation()) {
        DeviceHelper::getInstance()->getLocation();
    } else {
        const LocationStruct known = _location;
        updateLocation(true, known.latitude, known.longitude);
    }
}

LocationStruct LocationManager::getLocationSync(LocationCallback callback, bool force) {
    getLocation(std::move(callback), force);
    return _location;
}

bool LocationManager::needToUpdateLocation() const {
    return _location.latitude == kUnknown || _location.longitude == kUnknown;
}

void LocationManager::updateLocation(bool ok, const std::string& latitude, const std::string& longitude) {
    _location = {latitude, longitude};
    // Taken out first: a callback may ask again.
    for (const LocationCallback& callback : std::exchange(_waiting, {}))
        callback(ok, latitude, longitude);
}

} // namespace ulmek
