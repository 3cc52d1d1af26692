#include "desktop/device/Device.h"

#include "base/Files.h"
#include "base/MainQueue.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "desktop/device/Formats.h"
#include "desktop/device/Identity.h"
#include "desktop/device/WhereToWrite.h"
#include "engine/storage/FileUtils.h"
#include "log/Log.h"
#include "sdk/device/NativeCallbacks.h"
#include "sdk/location/LocationManager.h"
#include "sdk/location/LocationRetriever.h"
#include "sdk/location/ProtocolGeneric.h"

#include <sys/utsname.h>

namespace desktop {
namespace {

using base::MainQueue;
using base::Settings;
using java::Arguments;
using java::kAppActivity;
using java::kDeviceHelper;
using ulmek::LocationRetriever;
namespace native = ulmek::native;

constexpr std::string_view kGivesText = "()Ljava/lang/String;";
constexpr std::string_view kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

/// The signature of a method without a result that takes `count` texts, and then the types of `more`.
std::string takesTexts(int count, std::string_view more = {}) {
    std::string signature = "(";
    for (int index = 0; index < count; ++index)
        signature += "Ljava/lang/String;";
    return signature.append(more).append(")V");
}

std::string text(const Arguments& arguments, std::size_t index) {
    return java::at<std::string>(arguments, index);
}

std::string systemVersion() {
    utsname system{};
    uname(&system);
    return system.release;
}

/// A desktop can't locate itself: the position is a setting.
void reportLocationLater(ulmek::LocationCallback report) {
    MainQueue::post([report = std::move(report)] {
        const std::vector<std::string> position = Settings::list("device.location");
        if (position.size() == 2)
            report(true, position[0], position[1]);
        else
            report(false, ulmek::LocationManager::kUnknown, ulmek::LocationManager::kUnknown);
    });
}

class LocationPlugin : public java::Plugin {
public:
    java::PluginKind kind() const override { return java::PluginKind::Generic; }

    java::Value call(const std::string& method, const Arguments&, java::Returns) override {
        if (method == "getLocation")
            reportLocationLater(std::bind_front(ulmek::onPluginLocationUpdated, LocationRetriever::kPluginName));
        return {};
    }
};

/// The profile's folder "pictures" stands for the phone's external storage.
void exportImage(const std::string& image) {
    namespace fs = std::filesystem;
    fs::path source = engine::FileUtils::getInstance()->fullPathForFilename(image);
    if (source.empty())
        source = fs::path(base::writablePath()) / image;
    const fs::path copy = fs::path(base::writablePath()) / "pictures" / source.filename();

    std::error_code error;
    fs::create_directory(copy.parent_path(), error);
    const bool ok = fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error);
    native::externalStorageImageCb(ok, ok ? copy.string() : std::string());
}

/// Calls a request of the host on the main thread, if the host is still there by then.
template <class... Texts>
void tellHostLater(const std::shared_ptr<const Device::Host>& host,
                   std::function<void(const Texts&...)> Device::Host::*request, const Texts&... texts) {
    if ((*host).*request)
        MainQueue::post([host = std::weak_ptr(host), request, texts...] {
            if (const auto alive = host.lock())
                ((*alive).*request)(texts...);
        });
}

} // namespace

Device::Device() : Device(Host()) {}

Device::Device(Host host, std::optional<std::uint64_t> idSeed)
    : _host(std::make_shared<const Host>(std::move(host))), _idSeed(idSeed) {
    defineFacts();
    defineFormats();
    defineLateAnswers();
    defineHostRequests();
    defineLoggedRequests();
    java::setBackend(_methods);
    java::installPlugin(LocationRetriever::kPluginName, [] { return std::make_shared<LocationPlugin>(); });
}

Device::~Device() {
    java::installPlugin(LocationRetriever::kPluginName, nullptr);
    java::setBackend(nullptr);
}

void Device::reportLaunch() {
    setSafeArea(0, 0, 0, 0);
    MainQueue::post([] { native::attributionTrack(Settings::text("device.referral")); });
}

void Device::setNetworkAvailable(bool available) {
    _networkAvailable = available;
    native::reachabilityCallback(available);
}

void Device::setSafeArea(int top, int bottom, int left, int right) {
    MainQueue::post([=] { native::onSafeAreaFromJava(top, bottom, left, right); });
}

void Device::openDeepLink(const std::string& url) {
    native::deepIntegratedMessageRecieved(queryOf(url));
}

void Device::defineFacts() {
    const std::pair<std::string_view, std::string> constants[] = {
        {"getApplicationName", "Vexlo"},  {"getInstallerStoreName", "desktop"},
        {"getInstalledApplications", ""}, {"getAllowedPermissions", "INTERNET"},
        {"getLayOutSizeType", "normal"},  {"getDeviceOEM", "Linux"},
        {"getDeviceModel", "Desktop"},    {"getDeviceOSVersion", systemVersion()},
        {"getOperator", "none"},
    };
    for (const auto& [name, value] : constants)
        _methods->defineConstant({kDeviceHelper, name, kGivesText}, value);

    const std::pair<std::string_view, std::string_view> settings[] = {
        {"getAppVersionName", "app.version"},
        {"getCountry", "device.country"},
        {"getCurrencyCode", "device.currency_code"},
        {"getCurrencySymbol", "device.currency_symbol"},
    };
    for (const auto& [name, setting] : settings)
        _methods->define({kDeviceHelper, name, kGivesText},
                         [setting = setting](const Arguments&) { return Settings::text(setting); });

    _methods->define({kDeviceHelper, "getAndroidId", kGivesText},
                     [seed = _idSeed](const Arguments&) { return androidId(seed); });
    _methods->define({kDeviceHelper, "getDeviceId", "(Z)Ljava/lang/String;"},
                     [seed = _idSeed](const Arguments&) { return deviceId(seed); });
    _methods->define({kDeviceHelper, "isAppOnForeground", "()Z"},
                     [this](const Arguments&) { return _inForeground.load(); });
    _methods->define({kDeviceHelper, "isNetworkAvailable", "()Z"},
                     [this](const Arguments&) { return _networkAvailable.load(); });
    _methods->define({kDeviceHelper, "getNetworkType", kGivesText},
                     [this](const Arguments&) { return std::string(_networkAvailable ? "WIFI" : ""); });
}

void Device::defineFormats() {
    const auto defineFormat = [this](std::string_view className, std::string_view name,
                                     std::string (*format)(long long)) {
        _methods->define({className, name, kTextToText}, [format](const Arguments& arguments) {
            return format(base::numberOrZero<long long>(text(arguments, 0)));
        });
    };
    defineFormat(kDeviceHelper, "getNumberInFormat", groupDigits);
    defineFormat(kDeviceHelper, "getNumberInShort", inThousands);
    defineFormat(java::kNumberFormatter, "formatNumber", groupDigits);
    defineFormat(java::kNumberFormatter, "getNumInLakhOrCrore", inLakhsOrCrores);
    _methods->define({kDeviceHelper, "getKeyValueFromUrl", "(Ljava/lang/String;)Lorg/json/JSONObject;"},
                     [](const Arguments& arguments) { return queryOf(text(arguments, 0)); });
}

void Device::defineLateAnswers() {
    for (const std::string_view className : {kDeviceHelper, kAppActivity})
        _methods->defineVoid({className, "getLocation", "()V"},
                             [](const Arguments&) { reportLocationLater(native::onLocationUpdate); });
    _methods->defineVoid({kDeviceHelper, "getAdvertisingId", "()V"}, [seed = _idSeed](const Arguments&) {
        MainQueue::post([seed] { native::advertisingIdReceived(advertisingId(seed)); });
    });
    _methods->defineVoid({java::kPushHelper, "getPushToken", "()V"}, [seed = _idSeed](const Arguments&) {
        MainQueue::post([seed] { native::onPushTokenFromJava("desktop-" + deviceId(seed)); });
    });
    _methods->defineVoid({kDeviceHelper, "saveAndGetExternalImagePath", takesTexts(1)},
                         [](const Arguments& arguments) { exportImage(text(arguments, 0)); });
}

void Device::defineHostRequests() {
    const auto writeMail = [this](const Arguments& arguments) {
        if (!_host->openUrl)
            return;
        const std::string to = text(arguments, 0);
        const std::string subject = text(arguments, 1);
        MainQueue::post([host = std::weak_ptr(_host), url = mailtoUrl(to, subject, text(arguments, 2)), to, subject] {
            const auto alive = host.lock();
            if (!alive)
                return;
            // A desktop without a mail program, or without anything that opens addresses, is common.
            alive->openUrl(url, [to, subject](bool opened) {
                if (!opened)
                    tellWhereToWrite(to, subject);
            });
        });
    };
    _methods->defineVoid({kAppActivity, "WriteEmailTo", takesTexts(3)}, writeMail);
    // The fourth text names an attachment, which a mailto: address can't carry.
    _methods->defineVoid({kDeviceHelper, "WriteEmailTo", takesTexts(4)}, writeMail);
    _methods->defineVoid({kAppActivity, "generateNotification", takesTexts(3, "Z")},
                         [this](const Arguments& arguments) {
                             tellHostLater(_host, &Host::notify, text(arguments, 0), text(arguments, 1));
                         });
    _methods->defineVoid(
        {kAppActivity, "showTopAnimatedNotificationWithMessage", takesTexts(1)},
        [this](const Arguments& arguments) { tellHostLater(_host, &Host::notify, std::string(), text(arguments, 0)); });
}

/// What a desktop has nothing for. Only the name is logged: the login notice carries a token.
void Device::defineLoggedRequests() {
    const auto defineLogged = [this](const java::Method& method) {
        _methods->defineVoid(method, [name = std::string(method.name)](const Arguments&) {
            ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, "Device", name);
        });
    };
    defineLogged({java::kSoundUtil, "vibrate", "()V"});
    defineLogged({java::kULog, "setFileWrite", "(Z)V"});
    defineLogged({java::kInstallReferrerNotifier, "notifyInstall", takesTexts(3)});
    defineLogged({java::kInstallReferrerNotifier, "notifyLogin", takesTexts(7)});
    defineLogged({kDeviceHelper, "zip", "([Ljava/lang/String;Ljava/lang/String;)V"});
    defineLogged({kAppActivity, "printCrashlyticsLog", kGivesText});
}

} // namespace desktop
