// A loaded wrapper of an outside SDK: calls go out by method name, results come back to its kind's listener.
#pragma once

#include "java/Plugin.h"
#include "sdk/plugin/PluginListeners.h"

namespace plugin {

using Arguments = java::Arguments;

/// Destroying it unloads the plugin; results that are still on their way are dropped.
class Plugin {
public:
    /// What a kind is constructed from. Only load() makes one.
    struct Loaded {
        std::string name;
        std::shared_ptr<java::Plugin> object;
    };

    virtual ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    const std::string& getPluginName() const { return _loaded.name; }

    /// A method that the plugin lacks does nothing, and answers false or an empty text.
    void call(const std::string& method, const Arguments& arguments = {}) const;
    bool callForFlag(const std::string& method, const Arguments& arguments = {}) const;
    std::string callForText(const std::string& method, const Arguments& arguments = {}) const;

    void setDeveloperInfo(const StringMap& info) const;
    void setDebugMode(bool debug) const;

protected:
    /// Where onResult() runs.
    enum class ResultThread { Main, Delivering };

    explicit Plugin(Loaded loaded, ResultThread thread = ResultThread::Main);

    virtual void onResult(const java::PluginResult& /*result*/) {}
    /// Waits for a result that is being handled. A kind that takes results on the delivering thread calls this first
    /// in its destructor.
    void stopResults();

private:
    struct Route;

    const Loaded _loaded;
    const std::shared_ptr<Route> _route;
};

/// Null when there is no plugin of that name, or it is not of `Kind::kKind`.
template <class Kind>
std::unique_ptr<Kind> load(const std::string& name) {
    std::shared_ptr<java::Plugin> object = java::loadPlugin(name);
    if (!object || object->kind() != Kind::kKind)
        return nullptr;
    return std::make_unique<Kind>(Plugin::Loaded{name, std::move(object)});
}

/// Says under `tag` how a load went: a success at debug level, a failure as an error.
void logLoad(const char* tag, const char* name, bool loaded);

} // namespace plugin
