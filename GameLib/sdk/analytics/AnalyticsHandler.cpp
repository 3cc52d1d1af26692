// The handler's configuration, its trackers' sessions and the general parameters.
#include "sdk/analytics/AnalyticsHandler.h"

#include "base/Clock.h"
#include "base/MainQueue.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/storage/UserDefault.h"
#include "log/Log.h"
#include "protocol/platform/NoticeTasks.h"
#include "sdk/analytics/AppsFlyerHandler.h"
#include "sdk/analytics/FlurryHandler.h"
#include "sdk/analytics/SessionLink.h"
#include "sdk/analytics/SingularHandler.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/location/LocationManager.h"
#include "sdk/social/FacebookHandler.h"
#include "sdk/web/WebManager.h"

namespace ulmek {
namespace {

constexpr char kLogTag[] = "ANALYTICS";
constexpr char kSeparator[] = "=";
constexpr std::uint32_t kConfigTtl = 365 * 24 * 60 * 60;

/// The downloaded copy, or else the one that ships with the game.
std::string pathOf(const analytics::ConfigFile& file) {
    const std::string cached = WebManager::getInstance()->getCompleteFileName(file.cacheName);
    return cached.empty() ? file.cacheName : cached;
}

void fetchIfMoved(const analytics::ConfigFile& file, const std::string& url) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    if (!url.empty() && defaults->getStringForKey(file.urlKey) == url)
        return;

    URequest request;
    request.url = url;
    request.cacheName = file.cacheName;
    request.ttl = kConfigTtl;
    WebManager::getInstance()->fetchWebPage(std::move(request));
    defaults->setStringForKey(file.urlKey, url);
}

} // namespace

const AnalyticsHandler::Params AnalyticsHandler::defaultMap;

AnalyticsHandler::AnalyticsHandler() : _keys(pathOf(analytics::kKeysFile)), _events(pathOf(analytics::kEventsFile)) {
    SessionLink::get().connect(*this);
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "keysFileName is %s and eventsFileName is %s",
                                 pathOf(analytics::kKeysFile).c_str(), pathOf(analytics::kEventsFile).c_str());
    _keys.read_encrypted_file(base::Settings::text("keys.analytics_file_key"), kSeparator);
    _events.read_ini_file(kSeparator);
}

void AnalyticsHandler::initialize() {
    if (const std::string key = _keys.get_value(PLATFORM, analytics::kFlurryKey, ""); !key.empty()) {
        FlurryHandler::getInstance()->startSession(key);
        _flurryTable = getKeyValMapForTracker(analytics::kFlurry);
    }
    if (const std::string key = _keys.get_value(PLATFORM, analytics::kAppsFlyerKey, ""); !key.empty()) {
        AppsFlyerHandler* appsFlyer = AppsFlyerHandler::getInstance();
        appsFlyer->setAppsFlyerKey(key);
        appsFlyer->setUserId(DeviceHelper::getInstance()->getAndroidId());
        appsFlyer->setCurrencyCode(DeviceHelper::getInstance()->getCurrencyCode());
        appsFlyer->sendTracking();
        _appsFlyerTable = getKeyValMapForTracker(analytics::kAppsFlyer);
    }
    _ownTable = getKeyValMapForTracker(analytics::kOwnAnalytics);
}

AnalyticsHandler::Params AnalyticsHandler::getKeyValMapForTracker(const analytics::Tracker& tracker) const {
    const auto entry = [this](const std::string& name) {
        return _events.get_value(analytics::kTrackerSection, name, "");
    };
    Params table;
    // The file is downloaded and then read at every launch, which a huge count would stall for good.
    constexpr int kMostParameters = 1000;
    const int count = std::min(base::numberOrZero(entry(tracker.countKey)), kMostParameters);
    for (int index = 0; index < count; ++index) {
        const std::string number = std::to_string(index + 1);
        table.try_emplace(entry(tracker.namePrefix + number), entry(tracker.valuePrefix + number));
    }
    return table;
}

void AnalyticsHandler::stop() {
    stopFlurry();
    stopAppsflyer();
}

void AnalyticsHandler::stopFlurry() {
    FlurryHandler::getInstance()->stopSession();
}

void AnalyticsHandler::stopAppsflyer() {
    AppsFlyerHandler::destruct();
}

void AnalyticsHandler::setCaptureUncaughtException(bool capture) {
    FlurryHandler::getInstance()->setCaptureUncaughtException(capture);
}

void AnalyticsHandler::onInitListeners() {
    buzz::Listen<talk_common::AnalyticsParameterTask>(
        [](const auto& parameters) { getInstance()->setParamsFromServer(*parameters); });
}

void AnalyticsHandler::setParamsFromServer(const AnalyticsParameter& parameters) {
    _general[GeneralParams::kLevel] = parameters.level;
    _general[GeneralParams::kInitialChips] = parameters.chips;
    _general[GeneralParams::kIsPaidUser] = parameters.is_paid_user;
    _general[GeneralParams::kFirstTimeLogin] = parameters.is_first_time_login;
    fetchIfMoved(analytics::kKeysFile, parameters.keys_ini_url);
    fetchIfMoved(analytics::kEventsFile, parameters.events_ini_url);
}

void AnalyticsHandler::setUserLevel(const std::string& level) {
    _general[GeneralParams::kLevel] = level;
}

void AnalyticsHandler::setSessionStartTime() {
    _general.sessionStartTime = static_cast<std::int64_t>(base::Clock::wallSeconds());
}

void AnalyticsHandler::onPushTokenReceived(const std::string& token) {
    SingularHandler::getInstance()->registerForUninstallTracking(token);
}

void AnalyticsHandler::notifyServer(InstallTracker::RequestType type, const std::string& referral) {
    base::MainQueue::post([type, referral] { InstallTracker::getInstance()->notify_server(type, referral); });
}

void AnalyticsHandler::fillGeneralParams() {
    DeviceHelper& device = *DeviceHelper::getInstance();
    const auto fillOnce = [this](GeneralParams::Number number, const auto& ask) {
        if (_general[number].empty())
            _general[number] = ask();
    };
    fillOnce(GeneralParams::kPlatform, [] { return PLATFORM; });
    fillOnce(GeneralParams::kOsVersion, [&] { return device.getDeviceOsVer(); });
    fillOnce(GeneralParams::kDeviceName, [&] { return device.getDeviceModel(); });
    fillOnce(GeneralParams::kDeviceId, [&] { return device.getNormalizedDeviceId(); });
    fillOnce(GeneralParams::kGender, [] { return FacebookHandler::getInstance()->getGender(); });
    fillOnce(GeneralParams::kInstallerStoreName, [&] { return device.getInstallerStoreName(); });
    fillOnce(GeneralParams::kAppVersion, [&] { return device.getAppVersion(); });
    _general[GeneralParams::kAllowedPermissions] = device.getAllowedPermissions();
    _general[GeneralParams::kLocaleLanguage] = device.getLocaleLanguage();

    if (_general[GeneralParams::kLatitude].empty() || _general[GeneralParams::kLongitude].empty()) {
        const auto store = [](bool /*ok*/, const std::string& latitude, const std::string& longitude) {
            GeneralParams& general = getInstance()->_general;
            general[GeneralParams::kLatitude] = latitude;
            general[GeneralParams::kLongitude] = longitude;
        };
        const LocationStruct known = LocationManager::getInstance()->getLocationSync(store, false);
        store(true, known.latitude, known.longitude);
    }

    _general[GeneralParams::kUserId] = device.getUserID();
    const SessionLink::LoginType loginType = SessionLink::get().loginType();
    if (_general[GeneralParams::kUserId].empty())
        _general[GeneralParams::kLoginType] = "NA";
    else if (loginType == SessionLink::LoginType::Guest)
        _general[GeneralParams::kLoginType] = "Guest";
    else if (loginType == SessionLink::LoginType::Social)
        _general[GeneralParams::kLoginType] = "Facebook";
}

} // namespace ulmek
