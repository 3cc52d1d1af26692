/*
 * Moves the player between guest, Facebook, Google and Apple logins. A switch usually sets a
 * pending flag and closes the session; switchIdentity then takes the flag and chooses the next
 * login. The login kind is stored in the user defaults, and names, passwords and tokens in the
 * credential store. Which kind of session is open is read from its domain, not from the stored
 * kind, so the two can differ during a switch.
 */
#include "app/AppInternals.h"

#include "sdk/storage/CredentialStore.h"
#include "ui/LayerManger.h"

using namespace app;

namespace {

constexpr const char* kWasGuest = "guest";
constexpr const char* kWasSocial = "facebook";

ulmek::CredentialStore& secrets() {
    return *ulmek::CredentialStore::getInstance();
}

// Leaving out `guestLogin` empties that entry, so storing another kind also removes the guest
// mark.
void storeLoginKind(const char* kind, const char* guestLogin = "") {
    defaults().setStringForKey(keys::kLoginKind, kind);
    defaults().setStringForKey(keys::kGuestLogin, guestLogin);
    defaults().flush();
}

void forgetCredentials() {
    // The user is cleared in the running client's settings too, or the next login could still use
    // the old one from memory.
    g_mainApp->GetClientSettings()->user.clear();
    secrets().setStringForKey(keys::kUser, "");
    secrets().setStringForKey(keys::kPassword, "");
}

void cancelSwitches(AppState::Login& login) {
    login.pendingSocialLogin = login.pendingGoogleLogin = login.pendingAppleLogin = false;
}

} // namespace

void AppCore::switchIdentity() {
    AppState::Login& login = _state->login;
    // std::exchange reads and clears the flag in one step, so a flag serves for one switch only.
    // If several are set, Facebook comes before Google and Google before Apple, and the others
    // stay set.
    if (std::exchange(login.pendingSocialLogin, false)) {
        storeLoginKind(keys::kSocial);
        g_mainApp->DoLoginMainApp();
    } else if (std::exchange(login.pendingGoogleLogin, false)) {
        storeLoginKind(keys::kGoogle); // For the next login, whatever starts it.
    } else if (std::exchange(login.pendingAppleLogin, false)) {
        storeLoginKind(keys::kApple);
        // Also takes down the dialog, and starts no login when one is open or in progress.
        socialLoginDone(true);
    } else if (defaults().getStringForKey(keys::kLoginKind) == keys::kApple) {
        // Called here directly because clearAppleLoginCredentials returns early unless the session
        // is on the guest domain.
        forgetCredentials();
        clearAppleLoginCredentials();
        // Only the stored text "guest" leads to a direct login; any other content, also none,
        // leads to Facebook.
        if (getLastLoginBeforeApple() == kWasGuest)
            g_mainApp->DoLoginMainApp();
        else
            doFBLogin();
    } else {
        doGuestLogin();
    }
    // Reset on every path, so pending gifts do not pass from one identity to the next.
    _state->gifts.pending = {};
}

void AppCore::doGuestLogin() {
    // A flag left standing would make a later switchIdentity leave the guest login again.
    cancelSwitches(_state->login);
    FacebookHandler::getInstance()->logout();
    storeLoginKind(keys::kGuest, keys::kGuest);
    forgetCredentials();
    g_mainApp->DoLoginMainApp();
}

void AppCore::doFBLogin() {
    // Clears all three flags before setting its own, so no older switch can compete with this one.
    cancelSwitches(_state->login);
    _state->login.pendingSocialLogin = true;
    loginToFacebook();
}

void AppCore::checkForDirectFBLogin() {
    setGlobalState(1);
    loginToFacebook();
    defaults().setStringForKey(keys::kLoginKind, keys::kSocial);
    defaults().flush();
}

void AppCore::loginToFacebook() {
    showMessageDialog(POPUP_MESSAGE, "Logging In");
    FacebookHandler::getInstance()->login("public_profile,email,user_friends", [this](bool success) {
        const FacebookHandler* network = FacebookHandler::getInstance();
        if (success) {
            LayerManger::getInstance()->removeFbPopupLayer();
            // The token and ids are saved before the session is closed, so they are in place when
            // switchIdentity starts the next login.
            secrets().setStringForKey(keys::kSocialToken, network->getAccessToken());
            defaults().setStringForKey("FB_AccountIdKey", network->getThirdPartyId());
            defaults().setStringForKey(keys::kSocialUserId, network->getUserId());
            g_mainApp->DoLogoutMainApp(true); // The closed session comes back to switchIdentity().
        } else {
            logError("The social login failed");
            // A player who cancels sees no error, but both cases go on to socialLoginDone(false),
            // which falls back to a guest login.
            if (!network->wasLoginFailedDueToCancellation())
                showTimedError("Error Logging into facebook", kNoticeSeconds);
            socialLoginDone(false);
        }
    });
}

void AppCore::socialLoginDone(bool success) {
    removeMessageDialog();
    // An open session or a login in progress is left alone, whatever the result was.
    if (isLoggedIn() || loginInProgress)
        return;
    if (success)
        g_mainApp->DoLoginMainApp();
    else
        doGuestLogin();
}

void AppCore::doFBLogOut() {
    // Layers are closed for every kind of login; the rest applies to a Facebook session only.
    hideAnyOpenLayers(nullptr);
    if (!isLoggedInViaFacebook())
        return;
    // Emptied before the session closes: with no flag pending, switchIdentity then goes on to a
    // guest login.
    storeLoginKind("");
    forgetCredentials();
    FacebookHandler::getInstance()->logout();
    logout();
}

void AppCore::logout() {
    // An empty user id means that no Facebook data is stored, so there is nothing to wipe.
    if (!defaults().getStringForKey(keys::kSocialUserId).empty()) {
        secrets().setStringForKey(keys::kSocialToken, "");
        for (const char* key : {keys::kSocialUserId, "FB_ExpirationDateKey", "FB_RefreshDateKey", "FB_LoginTypeKey"})
            defaults().setStringForKey(key, "");
    }
    g_mainApp->GetFriendStore()->ClearStore();
    g_mainApp->DoLogoutMainApp(true);
}

void AppCore::doGoogleLogin() {
    // Set before the session is closed, since switchIdentity looks for it afterwards.
    _state->login.pendingGoogleLogin = true;
    g_mainApp->DoLogoutMainApp(true);
}

void AppCore::saveLastLogin() {
    // Any session outside the Facebook domain is recorded as guest, a Google one too.
    // switchIdentity reads this when the player leaves Apple.
    defaults().setStringForKey(keys::kLoginBeforeApple, isLoggedInViaFacebook() ? kWasSocial : kWasGuest);
}

std::string AppCore::getLastLoginBeforeApple() {
    return defaults().getStringForKey(keys::kLoginBeforeApple);
}

void AppCore::clearAppleLoginCredentials() {
    // Apple sessions use the guest domain, so they pass this test, while Facebook and Google
    // sessions keep their data.
    if (!isLoggedInViaGuest())
        return;
    forgetCredentials();
    secrets().setStringForKey(keys::kAppleToken, "");
    defaults().setStringForKey(keys::kAppleUserId, "");
    storeLoginKind("");
}

bool AppCore::isLoggedInViaFacebook() const {
    return sessionDomain() == base::Settings::text("domains.social");
}

bool AppCore::isLoggedInViaGoogle() const {
    return sessionDomain() == base::Settings::text("domains.google");
}

bool AppCore::isLoggedInViaGuest() const {
    return sessionDomain() == base::Settings::text("domains.guest");
}

bool AppCore::isLoggedInViaApple() const {
    // Apple players share the guest domain and differ by "ap_" in the user id, so
    // isLoggedInViaGuest() is true for them as well. Test for Apple first where the two must be
    // told apart.
    return isLoggedIn() && isLoggedInViaGuest() && device().getUserID().find("ap_") != std::string::npos;
}

bool AppCore::isGuestLogin() const {
    return _state->login.isGuestSession;
}

// The id is stored only for a guest; another kind of login leaves the last guest's id in place.
void AppCore::setIfGuestLoggedIn(bool guest, const std::string& id) {
    _state->login.isGuestSession = guest;
    if (guest)
        defaults().setStringForKey(keys::kGuestUserId, id);
}
