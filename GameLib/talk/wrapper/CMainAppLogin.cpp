// Which login to start, with which stored credentials, and the logout.
#include "talk/CMainApp.h"

#include "app/AppCore.h"
#include "app/DefaultsKeys.h"
#include "base/Settings.h"
#include "engine/host/MainLoop.h"
#include "engine/storage/UserDefault.h"
#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/storage/CredentialStore.h"

namespace {

// Starts the login that the stored kind asks for, and ends it again. DoLoginMainApp refuses while
// a login exists or is starting, refreshes the server choice and then branches. The social and
// Google logins return false when their stored credentials are missing, and a guest login takes
// their place. Each login writes its domain into the shared settings before it calls the
// controller. Configured saves the credentials that the settings then hold, and StartApp reads
// them back at the next start.
constexpr const char* kConfiguredKey = "configured";
constexpr const char* kGoogleUserIdKey = "googleuserid";
constexpr const char* kGoogleTokenKey = "googleauthtoken";

engine::UserDefault& defaults() {
    return *engine::UserDefault::getInstance();
}

ulmek::CredentialStore& credentials() {
    return *ulmek::CredentialStore::getInstance();
}

void logDebug(const std::string& line) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, "CMainApp", line);
}

bool isInForegroundAndOnline() {
    return !AppCore::getDelegate()->IsApplicationRunningInBackground() &&
           ulmek::DeviceHelper::getInstance()->IsNetworkAvailable();
}

/// Every player sees the name, and the device id is the guest's password: only its last few characters may show.
void nameGuestAfter(const std::string& deviceId) {
    constexpr std::size_t kNeverShown = 5;
    constexpr std::size_t kMostShown = 4;
    // A name that is already stored stays. The length test also keeps the subtraction below from
    // wrapping around, as the sizes are unsigned.
    if (deviceId.size() < kNeverShown || !defaults().getStringForKey(keys::kGuestNickName).empty())
        return;
    // The first five characters are held back, then four at most are shown: an id of 16 characters
    // shows its last 4, one of 7 its last 2, and one of 5 none, which leaves "Guest_".
    const std::size_t shown = std::min(kMostShown, deviceId.size() - kNeverShown);
    defaults().setStringForKey(keys::kGuestNickName, "Guest_" + deviceId.substr(deviceId.size() - shown));
}

} // namespace

void CMainApp::DoLoginMainApp() {
    // The state says "logged out" until a new login's thread has begun to connect.
    const CJabber* jabber = GetJabber();
    // The state alone would let a second login start in that gap, so the thread is asked about
    // too.
    if (!jabber || !jabber->IsLoggedOut() || jabber->isMainThreadActive())
        return;
    AppCore::getDelegate()->showMessageDialog(POPUP_LOGGING_IN, "Logging in ");
    AppCore::getDelegate()->loginInProgress = true;
    // Reads the addresses and the TLS choice anew, so that a change since the last login takes
    // effect. This has to come before any branch that starts the controller.
    ResetServers();
    checkAndSetUseTlsAndServer();

    const std::string kind = defaults().getStringForKey(keys::kLoginKind);
    if (kind == keys::kApple)
        return loginWithApple();
    // An empty or unknown kind means a guest.
    if (kind != keys::kSocial && kind != keys::kGoogle)
        return loginAsGuest();

    const bool started = kind == keys::kSocial ? loginWithSocialNetwork() : loginWithGoogle();
    if (!started) {
        // Has to be cleared before the call below. The second round then finds an empty kind and
        // ends in loginAsGuest; with the old kind it would come back here without end. The guard
        // at the top lets it through, as a login that returned false hasn't reached the
        // controller.
        defaults().setStringForKey(keys::kLoginKind, "");
        DoLoginMainApp();
    }
}

// False means that nothing was started and the settings are untouched. Both the token and the user
// id are needed.
bool CMainApp::loginWithSocialNetwork() {
    AppCore::getDelegate()->showMessageDialog(POPUP_LOGGING_IN, "Logging In");
    const std::string token = credentials().getStringForKey(keys::kSocialToken);
    const std::string userId = defaults().getStringForKey(keys::kSocialUserId);
    defaults().flush();
    if (token.empty() || userId.empty())
        return false;
    GetClientSettings()->host = base::Settings::text("domains.social");
    // The prefix marks the kind of account in the user name: id 123 logs in as "fb_123".
    GetJabber()->LoginFacebook("fb_" + userId, token);
    Configured(true); // Only now do the settings hold this login's credentials.
    return true;
}

// The token alone decides whether this login can start.
bool CMainApp::loginWithGoogle() {
    const std::string token = credentials().getStringForKey(kGoogleTokenKey);
    if (token.empty())
        return false;
    GetClientSettings()->host = base::Settings::text("domains.google");
    GetJabber()->LoginGoogle(defaults().getStringForKey(kGoogleUserIdKey), token);
    Configured(true);
    return true;
}

// Unlike the other logins, this one fills in the user and password itself, so it can save them
// before the controller is called.
void CMainApp::loginWithApple() {
    const std::string userId = defaults().getStringForKey(keys::kAppleUserId);
    const std::string token = credentials().getStringForKey(keys::kAppleToken);
    if (userId.empty())
        return;
    // The user is known but the token isn't, so the sign-in is run again, though only when the
    // player can see it and the network is there.
    if (token.empty()) {
        if (isInForegroundAndOnline()) {
            logDebug("startAppleLogin recalled");
            AppCore::getDelegate()->startAppleLogin();
        }
        return;
    }

    buzz::XmppClientSettings& settings = *GetClientSettings();
    settings.pass = talk_base::CryptString(token);
    settings.user = userId;
    settings.host = base::Settings::text("domains.guest");
    settings.login_type = keys::kApple;
    settings.old_user_device_id = defaults().getStringForKey(keys::kGuestUserId);
    settings.old_user_android_id = "false";
    settings.device_id = _deviceId;
    // Saved even if the application is in the background or offline and the login below doesn't
    // start.
    Configured(true);
    if (isInForegroundAndOnline()) {
        logDebug("LoginApple");
        GetJabber()->LoginApple(userId, token);
    }
}

void CMainApp::loginAsGuest() {
    nameGuestAfter(_deviceId);
    defaults().setStringForKey(keys::kGuestLogin, keys::kGuest);
    // A later social login then finds no token and returns false, rather than using the old
    // account.
    credentials().setStringForKey(keys::kSocialToken, "");
    GetClientSettings()->host = base::Settings::text("domains.guest");
    // The settings are shared, and an earlier Apple login would have left its type in them.
    GetClientSettings()->login_type.clear();
    GetJabber()->LoginGuest(_deviceId);
}

// With false only the flag changes; credentials saved earlier stay in the store.
void CMainApp::Configured(bool ok) {
    defaults().setBoolForKey(kConfiguredKey, ok);
    if (const buzz::XmppClientSettings* settings = GetClientSettings(); ok && settings) {
        credentials().setStringForKey(keys::kUser, settings->user);
        credentials().setStringForKey(keys::kPassword, settings->pass.reveal());
    }
}

void CMainApp::DoLogoutMainApp(bool relogin) {
    CJabber* jabber = GetJabber();
    // With nothing to log out of, the controller isn't asked. The handler of its signal is called
    // directly, with zero codes, so the application gets the same ending either way.
    if (!jabber || jabber->IsLoggedOut())
        return LoggedOut(0, 0, relogin);
    if (!engine::mainLoop().isPaused())
        AppCore::getDelegate()->showMessageDialog(POPUP_LOGGING_OUT, "Logging Out");
    AppCore::getDelegate()->setPreviousHost();
    jabber->DoLogout(relogin);
}
