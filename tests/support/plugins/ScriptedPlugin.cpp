/*
 * Puts a scripted plugin in place of a Java one: it logs each call as text, keeps the latest
 * arguments and answers with functions that the test supplies. The script is shared by the test's
 * object, the installed factory and the plugin instances, so answers can be set before or after
 * the plugin is loaded. Events go the other way, through deliver(), or through report() to have
 * the main queue drained as well.
 */
#include "plugins/ScriptedPlugin.h"

#include "base/MainQueue.h"

#include <fmt/format.h>

#include <utility>

namespace test {
namespace {

struct Describe {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
    // The alternative that the variant holds picks the overload, and containers come back here for
    // their elements, so nested values are written out too.
    std::string operator()(const java::Value& value) const { return std::visit(*this, value); }
    std::string operator()(const java::StringMap& map) const { return "{" + all(map) + "}"; }
    std::string operator()(const java::StringMap::value_type& entry) const {
        return entry.first + "=" + (*this)(entry.second);
    }
    template <class Element>
    std::string operator()(const std::vector<Element>& list) const {
        return "[" + all(list) + "]";
    }
    std::string operator()(bool flag) const { return fmt::to_string(flag); }
    std::string operator()(int number) const { return fmt::to_string(number); }
    std::string operator()(float number) const { return fmt::to_string(number); }

    template <class Range>
    std::string all(const Range& range) const {
        std::vector<std::string> texts;
        for (const auto& element : range)
            texts.push_back((*this)(element));
        return fmt::to_string(fmt::join(texts, ", "));
    }
};

} // namespace

struct ScriptedPlugin::Script {
    java::PluginKind kind;
    std::map<std::string, Function> methods;
    std::vector<std::string> calls;
    std::map<std::string, java::Arguments> lastArguments;
    std::weak_ptr<java::Plugin> loaded;
};

class ScriptedPlugin::Instance : public java::Plugin {
public:
    explicit Instance(std::shared_ptr<Script> script) : _script(std::move(script)) {}

    java::PluginKind kind() const override { return _script->kind; }

    java::Value call(const std::string& method, const java::Arguments& arguments, java::Returns) override {
        // Logged before the answer runs, so that calls made from within the answer come later in
        // the list. A call of open with the text a and true reads open("a", true).
        _script->calls.push_back(fmt::format("{}({})", method, Describe().all(arguments)));
        _script->lastArguments[method] = arguments;
        // A copy, so that an answer can replace itself through on() while it runs. A method
        // without an answer returns a default java::Value.
        const Function function = _script->methods[method];
        return function ? function(arguments) : java::Value();
    }

private:
    const std::shared_ptr<Script> _script;
};

ScriptedPlugin::ScriptedPlugin(std::string name, java::PluginKind kind)
    : _name(std::move(name)), _script(std::make_shared<Script>()) {
    _script->kind = kind;
    java::installPlugin(_name, [script = _script] {
        const auto instance = std::make_shared<Instance>(script);
        // Held weakly: the instance owns the script, and a strong reference back would keep both
        // alive for good.
        script->loaded = instance;
        return instance;
    });
}

ScriptedPlugin::~ScriptedPlugin() {
    java::installPlugin(_name, {});
    _script->methods.clear(); // They may refer to the test, and a wrapper may keep the plugin beyond it.
}

void ScriptedPlugin::answer(const std::string& method, java::Value value) {
    on(method, [value = std::move(value)](const java::Arguments&) { return value; });
}

void ScriptedPlugin::on(const std::string& method, Function function) {
    _script->methods[method] = std::move(function);
}

void ScriptedPlugin::deliver(const std::string& event, int code, java::Arguments values) const {
    java::deliverPluginResult(_name, {event, code, std::move(values)});
}

void ScriptedPlugin::report(const std::string& event, int code, java::Arguments values) const {
    deliver(event, code, std::move(values));
    // Runs what the delivery has put in the main queue before report() returns; after deliver()
    // alone, that is left to the caller.
    base::MainQueue::drain();
}

std::vector<std::string> ScriptedPlugin::takeCalls() {
    // Leaves the log empty, so the next check sees only later calls. The last arguments are kept.
    return std::exchange(_script->calls, {});
}

java::Arguments ScriptedPlugin::lastArguments(const std::string& method) const {
    // Gives default arguments for a method that hasn't been called yet.
    return _script->lastArguments[method];
}

bool ScriptedPlugin::isLoaded() const {
    return !_script->loaded.expired();
}

} // namespace test
