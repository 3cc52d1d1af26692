#include "sdk/location/LocationRetriever.h"

#include "sdk/location/ProtocolGeneric.h"

namespace ulmek {
namespace {

constexpr const char* kTag = "LocationRetriever";

} // namespace

LocationRetriever::LocationRetriever() : _plugin(plugin::load<ProtocolGeneric>(kPluginName)) {
    plugin::logLoad(kTag, kPluginName, _plugin != nullptr);
    if (_plugin)
        _plugin->setListener(this);
}

LocationRetriever::~LocationRetriever() = default;

void LocationRetriever::getLocation(LocationCallback callback) {
    if (callback) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(callback));
    }
    if (_plugin)
        _plugin->call("getLocation");
}

void LocationRetriever::onActionResult(bool ok, const std::string& latitude, const std::string& longitude) {
    onLocationUpdated(ok, latitude, longitude);
}

void LocationRetriever::onLocationUpdated(bool ok, const std::string& latitude, const std::string& longitude) {
    std::vector<LocationCallback> callbacks;
    {
        const std::lock_guard lock(_mutex);
        callbacks.swap(_waiting);
    }
    for (const LocationCallback& callback : callbacks)
        callback(ok, latitude, longitude);
}

} // namespace ulmek
