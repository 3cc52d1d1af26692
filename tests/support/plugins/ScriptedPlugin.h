// A plugin that a test directs: it records the calls, gives the answers it is told to, and delivers any result.
#pragma once

#include "java/Plugin.h"
#include "sdk/plugin/PluginListeners.h"
#include "sdk/plugin/Vocabulary.h"

namespace test {

/// Installed under its name while it lives, in place of a stand-in too. Make it before the wrapper loads its plugin.
/// Main thread only, except for deliver().
class ScriptedPlugin {
public:
    using Function = std::function<java::Value(const java::Arguments&)>;

    ScriptedPlugin(std::string name, java::PluginKind kind);
    ~ScriptedPlugin();
    ScriptedPlugin(const ScriptedPlugin&) = delete;
    ScriptedPlugin& operator=(const ScriptedPlugin&) = delete;

    /// What a method returns from now on.
    void answer(const std::string& method, java::Value value);
    void on(const std::string& method, Function function);

    /// Sends a result as the plugin's own thread would. The events are in sdk/plugin/Vocabulary.h.
    void deliver(const std::string& event, int code, java::Arguments values = {}) const;
    /// Delivers, and drains the main queue so that the listener has heard.
    void report(const std::string& event, int code, java::Arguments values = {}) const;

    /// The calls since this was last asked, each as `pay("chips", 2, true, ["a"], {key="value"})`.
    std::vector<std::string> takeCalls();
    /// Of the latest call of the method; empty when there was none.
    java::Arguments lastArguments(const std::string& method) const;
    bool isLoaded() const;

private:
    struct Script;
    class Instance;

    const std::string _name;
    const std::shared_ptr<Script> _script;
};

} // namespace test
