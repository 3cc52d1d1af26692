#include "sdk/analytics/FlurryHandler.h"

#include "log/Log.h"
#include "sdk/plugin/PluginKinds.h"

using ulmek::Log;

namespace {

constexpr char kLogTag[] = "FLURRY";
constexpr char PLUGIN_NAME[] = "AnalyticsFlurry";
constexpr std::size_t kParamLimit = 10;

} // namespace

FlurryHandler::FlurryHandler() = default;
FlurryHandler::~FlurryHandler() = default;

void FlurryHandler::startSession(const std::string& key) {
    if (!_plugin)
        _plugin = plugin::load<plugin::AnalyticsPlugin>(PLUGIN_NAME);
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Starting session");
    if (_plugin)
        _plugin->startSession(key);
    else
        Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "Problem in loading plugin Analytics");
}

void FlurryHandler::stopSession() {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Stopped session");
    if (_plugin)
        _plugin->stopSession();
    _plugin.reset();
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Plugin unloaded");
}

bool FlurryHandler::hasSession(const char* missingText) const {
    if (!_plugin)
        Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, std::string(missingText));
    return _plugin != nullptr;
}

void FlurryHandler::setCaptureUncaughtException(bool capture) {
    if (hasSession("setCaptureUncaughtException : Plugin Not Loaded! Did you call start session?"))
        _plugin->catchUncaughtExceptions(capture);
}

void FlurryHandler::logEvent(const std::string& name, const plugin::StringMap& parameters) {
    if (parameters.size() > kParamLimit)
        Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "FLURRY_PARAM_LIMIT exceeded");
    if (hasSession("logEvent : Plugin Not Loaded! Did you call start session?"))
        _plugin->logEvent(name, parameters);
}

void FlurryHandler::logError(const std::string& id, const std::string& message) {
    if (hasSession("logError : Plugin Not Loaded! Did you call start session?"))
        _plugin->logError(id, message);
}

void FlurryHandler::logPageView(const std::string& /*pageName*/) {
    if (hasSession("logPageView : Plugin Not Loaded! Did you call start session?"))
        _plugin->call("logPageView");
}
