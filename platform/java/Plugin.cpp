/*
 * Keeps two locked registries by plugin name, one of factories that make plugins and one of
 * handlers that take their results.
 */
#include "java/Plugin.h"

#include "java/Java.h"

#include <mutex>

namespace java {
namespace {

/// Functions by plugin name. They are handed out as copies, so that they run outside the lock.
template <class Function>
class Registry {
public:
    static Registry& instance() {
        static Registry& registry = *new Registry; // Never destroyed: singletons unload their plugins at exit.
        return registry;
    }

    void set(const std::string& name, Function function) {
        const std::lock_guard lock(_mutex);
        // An empty function stays in the map as an entry, but find() then returns the same as for
        // an unknown name.
        _functions[name].swap(function);
    }

    Function find(const std::string& name) {
        const std::lock_guard lock(_mutex);
        const auto found = _functions.find(name);
        return found == _functions.end() ? Function() : found->second;
    }

    void clear() {
        // Declared before the lock, so it is destroyed after it: the functions' captures are
        // released while the registry is unlocked.
        std::map<std::string, Function> dropped;
        const std::lock_guard lock(_mutex);
        _functions.swap(dropped);
    }

private:
    std::mutex _mutex;
    std::map<std::string, Function> _functions;
};

using Factories = Registry<PluginFactory>;
using Handlers = Registry<PluginResultHandler>;

} // namespace

std::shared_ptr<Plugin> loadPlugin(const std::string& name) {
    // An installed factory has the last word: even if it returns null, the backend isn't asked.
    if (const PluginFactory factory = Factories::instance().find(name))
        return factory();
    const std::shared_ptr<Backend> target = backend();
    return target ? target->loadPlugin(name) : nullptr;
}

void installPlugin(const std::string& name, PluginFactory factory) {
    Factories::instance().set(name, std::move(factory));
}

void uninstallAllPlugins() {
    Factories::instance().clear();
}

void setPluginResultHandler(const std::string& name, PluginResultHandler handler) {
    Handlers::instance().set(name, std::move(handler));
}

bool deliverPluginResult(const std::string& name, const PluginResult& result) {
    // The copy lets a handler replace or remove itself while it runs, and another thread's change
    // doesn't disturb it.
    const PluginResultHandler handler = Handlers::instance().find(name);
    if (handler)
        handler(result);
    return handler != nullptr;
}

} // namespace java
