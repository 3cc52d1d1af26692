#include "sdk/location/ProtocolGeneric.h"

#include "log/Log.h"

namespace ulmek {
namespace {

constexpr const char* kTag = "ProtocolGeneric";
constexpr const char* kLocationEvent = "location";

void logFound(const void* plugin) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "nativeOnLocationUpdated(), Get plugin ptr : %p", plugin);
}

} // namespace

void ProtocolGeneric::onResult(const java::PluginResult& result) {
    if (result.event != kLocationEvent)
        return;
    const char* name = getPluginName().c_str();
    logFound(this);
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "nativeOnLocationUpdated(), Get plugin name : %s", name);

    const auto ok = java::at<bool>(result.values, 0);
    const auto latitude = java::at<std::string>(result.values, 1);
    const auto longitude = java::at<std::string>(result.values, 2);
    if (ProtocolGenericListener* listener = _listener)
        listener->onActionResult(ok, latitude, longitude);
    else if (_callback)
        _callback(ok, latitude, longitude);
    else
        Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "Listener of plugin %s not set correctly", name);
}

void onPluginLocationUpdated(const std::string& className, bool ok, const std::string& latitude,
                             const std::string& longitude) {
    if (!java::deliverPluginResult(className, {kLocationEvent, 0, {ok, latitude, longitude}}))
        logFound(nullptr);
}

} // namespace ulmek
