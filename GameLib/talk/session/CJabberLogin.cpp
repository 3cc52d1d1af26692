// The kinds of login, and the logout.
#include "talk/session/Internals.h"

#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/location/LocationRetriever.h"

using namespace session;
using ulmek::InstallTracker;

// A login is reduced to a type, a user name and a password, which login() keeps in _settings
// before DoNormalLogin() sets up a connection and starts its thread. An existing _connection
// blocks the whole path, so a login asked for before the last session is torn down is dropped, not
// queued. DoLogout() only posts the request to disconnect.
void CJabber::LoginGuest(const std::string& deviceId) {
    logDebug(kLogTag, "Performing Guest Login");
    login(LoginType::Guest, ulmek::md5(deviceId), deviceId);
}

void CJabber::LoginGuest(const std::string& user, const std::string& token) {
    logDebug(kLogTag, "Performing Guest Login (deprecated)");
    login(LoginType::Guest, user, token);
}

void CJabber::LoginFacebook(const std::string& user, const std::string& token) {
    logDebug(kLogTag, "Performing Facebook Login");
    login(LoginType::Social, user, token);
}

void CJabber::LoginGoogle(const std::string& userId, const std::string& token) {
    logDebug(kLogTag, "Performing Google Login");
    login(LoginType::Google, ulmek::md5(userId), token);
}

void CJabber::LoginApple(const std::string&, const std::string& token) {
    login(LoginType::Guest, _settings->user, token);
}

bool CJabber::mayLogIn() const {
    if (_connection)
        logDebug(kLogTag,
                 IsLoggedOut() ? "Returning as Mainthread is not fully Destroyed" : "Returning as Not LoggedOut");
    return !_connection;
}

void CJabber::login(LoginType type, const std::string& user, const std::string& password) {
    if (!mayLogIn())
        return;
    _settings->user = user;
    _settings->pass = talk_base::CryptString(password);
    DoNormalLogin();
    _loginType = type;
}

void CJabber::DoNormalLogin() {
    if (!mayLogIn())
        return;
    Init();
    startConnection();
}

void CJabber::TrackLocationAndLogin() {
    if (!mayLogIn())
        return;
    Init();
    // The answer may come after this session has ended, so it is bound to the connection's
    // lifetime and then starts nothing. The retriever's bool is ignored: connecting goes ahead
    // with whatever texts it gives.
    const auto loginAt = boundTo(_connection->lifetime(), [this](const LocationStruct& location) {
        _settings->location = location;
        _settings->network_type = ulmek::DeviceHelper::getInstance()->getNetworkType();
        startConnection();
    });
    ulmek::LocationRetriever::getInstance()->getLocation(
        [loginAt](bool, const std::string& latitude, const std::string& longitude) {
            PostToMain(std::bind_front(loginAt, LocationStruct{latitude, longitude}));
        });
}

void CJabber::startConnection() {
    ulmek::IAPurchaser::GetInstance()->Load(_settings->billing_key);
    _keepAddress = false;
    // The session works on its own copy, so a later change to _settings does not reach it.
    _connection->settings = *_settings;
    {
        const std::lock_guard lock(_mutex);
        _token = _settings->pass;
    }

    // With _earliestConnect at 100 s and the clock at 97.5 s, the connect waits 2500 ms. At 103 s
    // the difference is negative, and max() makes it zero. Rounding up keeps a fraction of a
    // millisecond from making it early.
    const base::Clock::Duration pause = std::max(_earliestConnect.load() - base::Clock::monotonic(), {});
    _connection->thread.Start();
    post(MSG_POLL);
    post(MSG_CONNECT, {}, std::chrono::ceil<std::chrono::milliseconds>(pause));
}

// Both flags are set before the post, because onClosed() reads them: _keepAddress spares the
// server address, and _relogin goes out with SignalLoggedOut.
void CJabber::DoLogout(bool relogin) {
    _keepAddress = relogin;
    _relogin = relogin;
    post(MSG_DISCONNECT);
}

// HandleLoggedOut() sets the type to None, which ends in the default.
std::string CJabber::getLoginTypeValue() const {
    switch (getLoginType()) {
    case LoginType::Guest:
        return "guest";
    case LoginType::Social:
        return "facebook";
    case LoginType::Google:
        return "google";
    default:
        return "none";
    }
}

void CJabber::InstallNotify() {
    PostToMain(
        whileAlive([] { ulmek::AnalyticsHandler::getInstance()->notifyServer(InstallTracker::REQUEST_INSTALL, {}); }));
}

void CJabber::LoginNotify() {
    PostToMain(
        whileAlive([] { ulmek::AnalyticsHandler::getInstance()->notifyServer(InstallTracker::REQUEST_LOGIN, {}); }));
}
