#include "sdk/analytics/InstallTracker.h"

#include "base/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/UserDefault.h"
#include "java/Java.h"
#include "log/Log.h"
#include "sdk/analytics/AnalyticsConstants.h"
#include "sdk/analytics/SessionLink.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/location/LocationManager.h"
#include "sdk/storage/SharedPreference.h"
#include "sdk/util/Md5.h"
#include "xmpp/Encoding.h"

namespace ulmek {
namespace {

using analytics::addParam;
using LoginType = SessionLink::LoginType;

constexpr char kLogTag[] = "InstallTracking";
constexpr char kInstallKey[] = "install_notified";
constexpr char kSource[] = "PlayStore";
constexpr char kVersion[] = "2.0";

constexpr java::Method kNotifyInstall{java::kInstallReferrerNotifier, "notifyInstall",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
constexpr java::Method kNotifyLogin{java::kInstallReferrerNotifier, "notifyLogin",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};

/// The token that proves a login, and the pairs that go with it.
struct Tokens {
    std::string token;
    std::string pairs = "&fbToken=&guestToken=";
};

Tokens loginTokens() {
    const DeviceHelper& device = *DeviceHelper::getInstance();
    switch (SessionLink::get().loginType()) {
    case LoginType::Social:
        return {device.getToken(), "&fbToken=" + talk_base::UrlEncodeString(device.getToken()) + "&guestToken="};
    case LoginType::Google:
        return {device.getToken()};
    case LoginType::Apple:
        return {"", ""};
    default:
        const std::string token = InstallTracker::generate_guest_token(device.getUserID());
        return {token, "&fbToken=&guestToken=" + talk_base::UrlEncodeString(token)};
    }
}

void onQueryAnswered(InstallTracker::RequestType type, const engine::HttpResponse& response) {
    InstallTracker* tracker = InstallTracker::getInstance();
    tracker->resetReferral();
    if (type == InstallTracker::REQUEST_LOGIN) {
        Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Login notified with status : %ld", response.status);
    } else if (response.status == 0) {
        Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "Server install notification: Response NULL");
    } else {
        if (response.succeeded)
            tracker->set_install_notified(true);
        Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Server install notified : %ld", response.status);
    }
}

} // namespace

void InstallTracker::notify_server(RequestType type, const std::string& referral) {
    if (type == REQUEST_LOGIN)
        notify_login(type, referral);
    else if (!is_install_notified())
        notify_install(type);
}

void InstallTracker::notify_install(RequestType /*type*/) {
    java::callStatic(kNotifyInstall, {kSource, "", kVersion});
}

void InstallTracker::notify_login(RequestType /*type*/, const std::string& referral) {
    if (!referral.empty())
        _referral = referral;
    const DeviceHelper& device = *DeviceHelper::getInstance();
    const SessionLink& session = SessionLink::get();
    if (!device.IsNetworkAvailable() || !session.isLoggedIn())
        return;

    // A guest's token is a password.
    const bool hasToken = session.loginType() == LoginType::Social || session.loginType() == LoginType::Google;
    java::callStatic(kNotifyLogin, {kSource, device.getUserID(), hasToken ? device.getToken() : "",
                                    session.loginTypeText(), "", kVersion, _referral});
    resetReferral();
}

bool InstallTracker::is_install_notified() const {
    return engine::UserDefault::getInstance()->getBoolForKey(kInstallKey);
}

void InstallTracker::set_install_notified(bool notified) {
    engine::UserDefault::getInstance()->setBoolForKey(kInstallKey, notified);
}

void InstallTracker::onInstallNotified() {
    set_install_notified(true);
    resetReferral();
}

std::string InstallTracker::getUserIds() const {
    return SharedPreference::getInstance()->getStringForKey("userIds", "globalPref");
}

std::string InstallTracker::generate_guest_token(const std::string& userId) {
    if (userId.empty())
        return {};
    return md5(base::Settings::text("keys.guest_token_prefix") + userId +
               base::Settings::text("keys.guest_token_suffix"));
}

void InstallTracker::location_callback(const std::string& latitude, const std::string& longitude) {
    _latitude = latitude;
    _longitude = longitude;
    build_http_request();
    _locationAsked = false;
}

void InstallTracker::build_http_request() {
    if (hasLocation()) {
        engine::HttpClient::getInstance()->send({.url = build_request(requestType)},
                                                std::bind_front(onQueryAnswered, requestType));
    } else if (!std::exchange(_locationAsked, true)) {
        const auto located = [](bool /*ok*/, const std::string& latitude, const std::string& longitude) {
            getInstance()->location_callback(latitude, longitude);
        };
        LocationManager::getInstance()->getLocation(located, false);
    }
}

std::string InstallTracker::build_request(RequestType type) const {
    return base::Settings::text("web.install_tracker") + "?" + getAllParams(type, true);
}

std::string InstallTracker::getAllParams(RequestType type, bool withTokens) const {
    DeviceHelper& device = *DeviceHelper::getInstance();
    const bool isLogin = type == REQUEST_LOGIN;
    const Tokens tokens = isLogin && withTokens ? loginTokens() : Tokens();

    std::string query = "deviceId=" + talk_base::UrlEncodeString(device.getNormalizedDeviceId());
    query += addParam("dev_id_2", device.getAndroidId());
    query += addParam("dev_id_type", device.getDeviceIdType());
    query += addParam("allPermissions", "");
    query += addParam("referral", _referral);
    query += addParam("app", device.getAppName());
    query += addParam("user", isLogin ? device.getUserID() : "");
    query += tokens.pairs;
    query += addParam("operator", device.getOperator());
    query += addParam("token", tokens.token);
    query += addParam("token_type", SessionLink::get().loginTypeText());
    query += addParam("platform", PLATFORM);
    query += addParam("source", device.getAppSource());
    query += addParam("version", device.getAppVersion());
    query += addParam("device_model", device.getDeviceModel());
    query += addParam("device_oem", device.getDeviceOEM());
    query += addParam("device_osver", device.getDeviceOsVer());
    query += addParam("ntype", device.getNetworkType());
    query += addParam("advid", device.getAdvertisingId());
    if (hasLocation())
        query += addParam("lat", _latitude) + addParam("long", _longitude);
    query += addParam("user_ids", "");
    query += addParam("installed_apps", "");
    query += addParam("it_version", kVersion);
    return query + addParam("sig", md5(query + device.getAndroidId()));
}

} // namespace ulmek
