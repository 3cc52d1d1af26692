#include "sdk/plugin/Plugin.h"

#include "base/MainQueue.h"
#include "log/Log.h"
#include "sdk/plugin/Vocabulary.h"

#include <mutex>

namespace plugin {

using ulmek::Log;

/// Outlives the plugin, in the results that are on their way to it.
struct Plugin::Route {
    void deliver(const java::PluginResult& result) {
        const std::lock_guard lock(mutex);
        if (target)
            target->onResult(result);
    }

    std::recursive_mutex mutex; // A listener may unload the plugin that is calling it.
    Plugin* target = nullptr;
};

Plugin::Plugin(Loaded loaded, ResultThread thread) : _loaded(std::move(loaded)), _route(std::make_shared<Route>()) {
    _route->target = this;
    java::setPluginResultHandler(_loaded.name, [route = _route, thread](const java::PluginResult& result) {
        if (thread == ResultThread::Main)
            base::MainQueue::post([route, result] { route->deliver(result); });
        else
            route->deliver(result);
    });
}

Plugin::~Plugin() {
    stopResults();
    java::setPluginResultHandler(_loaded.name, {});
}

void Plugin::stopResults() {
    const std::lock_guard lock(_route->mutex);
    _route->target = nullptr;
}

void Plugin::call(const std::string& method, const Arguments& arguments) const {
    _loaded.object->call(method, arguments, java::Returns::Nothing);
}

bool Plugin::callForFlag(const std::string& method, const Arguments& arguments) const {
    return java::as<bool>(_loaded.object->call(method, arguments, java::Returns::Flag));
}

std::string Plugin::callForText(const std::string& method, const Arguments& arguments) const {
    return java::as<std::string>(_loaded.object->call(method, arguments, java::Returns::Text));
}

void Plugin::setDeveloperInfo(const StringMap& info) const {
    call(method::kDeveloperInfo, {info});
}

void Plugin::setDebugMode(bool debug) const {
    call(method::kDebugMode, {debug});
}

void logLoad(const char* tag, const char* name, bool loaded) {
    if (loaded)
        Log::getInstance()->writeLog(Log::LOG_DEBUG, tag, "%s PlugIn Loaded Succesfully", name);
    else
        Log::getInstance()->writeLog(Log::LOG_ERROR, tag, "Problem in loading %s PlugIn", name);
}

} // namespace plugin
