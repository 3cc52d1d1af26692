// The wrappers of outside SDKs, loaded by name: calls go out by method name, results come back as events.
#pragma once

#include "java/Value.h"

#include <functional>
#include <memory>

namespace java {

enum class PluginKind { Ads = 1, Analytics = 2, Store = 3, Share = 4, User = 5, Social = 6, Nearby = 7, Generic = 8 };

enum class Returns { Nothing, Flag, Integer, Float, Text };

/// A Java object behind JNI, or a C++ stand-in.
class Plugin {
public:
    virtual ~Plugin() = default;
    virtual PluginKind kind() const = 0;
    /// A method that the plugin lacks gives nothing. Over JNI, the arguments' types and `returns` make the signature.
    virtual Value call(const std::string& method, const Arguments& arguments, Returns returns) = 0;
};

/// What a plugin reports back.
struct PluginResult {
    std::string event; ///< Which of its kind's results this is. The plugin and its listener agree on the names.
    int code = 0;
    Arguments values; ///< Texts, numbers and maps, in the listener's order.
};

/// A plugin installed under the name, else the backend's, else null. Each load makes a new one.
std::shared_ptr<Plugin> loadPlugin(const std::string& name);

using PluginFactory = std::function<std::shared_ptr<Plugin>()>;
/// Lets the desktop or a test supply a plugin. An empty factory removes it.
void installPlugin(const std::string& name, PluginFactory factory);
void uninstallAllPlugins();

using PluginResultHandler = std::function<void(const PluginResult&)>;
/// One handler for each plugin name. An empty handler removes it.
void setPluginResultHandler(const std::string& name, PluginResultHandler handler);

/// Called by the plugin's side, from any thread. The handler runs at once on that thread, and posts to the main
/// thread itself if it must. Without a handler the result is dropped, and this returns false.
bool deliverPluginResult(const std::string& name, const PluginResult& result);

} // namespace java
