// The one door to the app's Java side: static methods by class, name and signature. Plugin.h has the plugins.
#pragma once

#include "java/Value.h"

#include <memory>
#include <optional>
#include <string_view>

namespace java {

class Plugin;

/// The app's own classes.
inline constexpr std::string_view kAppActivity = "com/ulmek/vexlo/AppActivity";
inline constexpr std::string_view kNumberFormatter = "com/ulmek/vexlo/NumberFormatter";
inline constexpr std::string_view kSoundUtil = "com/ulmek/vexlo/SoundUtil";
inline constexpr std::string_view kPushHelper = "com/ulmek/vexlo/GCMHelper";
/// The maker's classes.
inline constexpr std::string_view kDeviceHelper = "com/ulmek/DeviceHelper/Helper";
inline constexpr std::string_view kULog = "com/ulmek/DeviceHelper/ULog";
inline constexpr std::string_view kInstallReferrerNotifier = "com/ulmek/installreferernotifier/InstallReferrerNotifier";

struct Method {
    std::string_view className; ///< With slashes.
    std::string_view name;
    std::string_view signature; ///< As JNI writes it: "(Z)Ljava/lang/String;".
};

/// What stands behind the door: a JVM, the desktop or a test. Called from any thread.
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::optional<Value> callStatic(const Method& method, const Arguments& arguments) = 0;
    /// Null when there is no such plugin.
    virtual std::shared_ptr<Plugin> loadPlugin(const std::string& /*name*/) { return nullptr; }
};

/// Without a backend every method is missing.
void setBackend(std::shared_ptr<Backend> backend);
std::shared_ptr<Backend> backend();

/// Empty when the method is missing or threw. A null string or object comes back as an empty one. Arguments beyond
/// those of the signature are dropped.
std::optional<Value> callStatic(const Method& method, const Arguments& arguments = {});

/// The result as a T, or `missing`.
template <class T>
T callStaticFor(const Method& method, const Arguments& arguments = {}, T missing = {}) {
    const std::optional<Value> result = callStatic(method, arguments);
    return result ? as<T>(*result) : missing;
}

} // namespace java
