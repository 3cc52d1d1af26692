#include "sdk/analytics/SingularHandler.h"

#include "sdk/plugin/PluginKinds.h"

namespace ulmek {
namespace {

constexpr char PLUGIN_NAME[] = "PluginSingular";

} // namespace

SingularHandler::SingularHandler() : _plugin(plugin::load<plugin::AnalyticsPlugin>(PLUGIN_NAME)) {
    plugin::logLoad("SINGULAR", PLUGIN_NAME, _plugin != nullptr);
}

SingularHandler::~SingularHandler() = default;

void SingularHandler::startSession(const std::string& appKey, const std::string& secret, const std::string& userId) {
    if (_plugin)
        _plugin->call("init", {appKey, secret, userId});
}

void SingularHandler::logEvent(const std::string& name, const plugin::StringMap& parameters) {
    if (_plugin)
        _plugin->call("trackEvent", {name, parameters});
}

void SingularHandler::registerForUninstallTracking(const std::string& pushToken) {
    if (_plugin)
        _plugin->call("registerForUninstallTracking", {pushToken});
}

} // namespace ulmek
