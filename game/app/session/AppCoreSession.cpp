/*
 * Carries the player through login, logout and the attempts to come back. A login rebuilds the
 * player's own entry, asks the server for the lists the lobby needs and records which kind of
 * account was used. A logout first clears the screen and the session state, then picks one of
 * three ways on: another identity, the same login again, or a message in the lobby. All of them
 * work on the shared login and player state, so the order of clearing and refilling matters.
 */
#include "app/AppInternals.h"

#include "engine/host/MainLoop.h"
#include "screens/lobby/MainScene.h"
#include "screens/startup/SplashScene.h"
#include "sdk/device/PushNotificationHelper.h"

using namespace app;

namespace {

/// The close codes that the player is told of, or that change the next login.
enum CloseCode : int {
    kNoError = 0,
    kStreamError = 2,
    kVersionError = 3,
    kUnauthorised = 4,
    kTlsError = 5,
    kUsePlain = 13,
    kUseTls = 14,
};

// Relies on the refusal codes being contiguous, 2 to 5. The two codes that only switch encryption,
// 13 and 14, fall outside.
bool isRefusal(int error) {
    return error >= kStreamError && error <= kTlsError;
}

// An empty result means there is nothing to tell the player, and the caller then just shows the
// lobby.
std::string closeText(int error, int subError) {
    switch (error) {
    case kStreamError:
        return subError == 0 ? "This user has signed in from some other location."
                             : "Unable to connect or disconnect from the server. Check your connection settings.";
    case kVersionError:
        return "This version of Jabber running on the remote sever is not supported.";
    case kUnauthorised:
        return "User is not authorised (Check your user name and password)";
    case kTlsError:
        return fmt::format("TLS could not be negotiated. Error code (0x{:x}). To continue select \"Ignore bad "
                           "certificate\" in the advanced tab",
                           static_cast<unsigned>(subError));
    default:
        return {};
    }
}

/// True once per install.
bool takeFirstTime(const char* key) {
    const bool first = defaults().getBoolForKey(key, true);
    defaults().setBoolForKey(key, false);
    return first;
}

void logFirstLogin(bool social) {
    // Each kind has its own key, so one install can report a first social login and a first guest
    // login. Whoever is not social counts as a guest here.
    if (!takeFirstTime(social ? "first_fb_login" : "first_guest_login"))
        return;
    if (social)
        FacebookHandler::getInstance()->logEvent("fb_mobile_complete_registration", "1",
                                                 {{"fb_registration_method", "1"}});
    const std::string event = social ? "First login fb" : "First login guest";
    AppCore::logMarkettingEvent(event, {{event, "Yes"}});
}

} // namespace

void AppCore::OnLoggedIn() {
    const buzz::Jid myJid = jabber()->GetMyJid();
    logDebug("Logged in as " + myJid.bare().Str());
    ulmek::TapjoyHandler::getInstance()->setUserId(myJid.node());
    _state->login.reloginAttempts = 0;
    loginInProgress = false;
    removeMessageDialog();
    removeInputDialog(POPUP_WARNING);

    getGameStuff();
    getPdmListFromServer();
    if (defaults().getBoolForKey(keys::kPushNotification, true))
        ulmek::PushNotificationHelper::getInstance()->EnablePushNotification();
    GetProductsListDetailsFromServer();
    jabber()->SetPresence();
    askForActiveTable("Checking for any previous games");

    const bool social = isLoggedInViaFacebook();
    const std::string id = defaults().getStringForKey(social ? keys::kSocialUserId : keys::kGuestLogin);
    // The own entry must exist before the steps below: the leaderboard reply finds the player's
    // row through it, and recordLoginKind reads the id from it.
    _state->player.myFriend = std::make_unique<CFriend>("", id, myJid.Str(), "offline");
    _state->friends.friendsList.clear();
    if (social)
        getLeaderBoard();
    refreshMineAvatar();

    recordLoginKind();
    logFirstLogin(social);
}

// Offers only the account buttons that are still of use, and sets a reward flag for the kind of
// account in use. The flags are only ever set here, so they outlast a later login of another kind.
void AppCore::recordLoginKind() {
    const bool social = isLoggedInViaFacebook();
    const bool apple = isLoggedInViaApple();
    showFBButton(!social);
    showAppleButton(!apple);
    setIfGuestLoggedIn(!social && !apple, getMyId());

    if (social)
        defaults().setBoolForKey("FACEBOOKREWARDKEY", true);
    if (apple)
        defaults().setBoolForKey("APPLEREWARDKEY", true);
    if (isLoggedInViaGoogle())
        defaults().setBoolForKey("GOOGLEREWARDKEY", true);
    defaults().flush();
}

// The session is cleared before a way on is chosen, because each of the three ways can start a new
// login, which must not meet leftovers of the old one.
void AppCore::OnLoggedOut(int error, int subError, bool relogin) {
    hideAnyOpenLayers(nullptr);
    if (runningScene())
        runningScene()->unscheduleAll();
    jabber()->Clear(false);
    forgetSession();

    removeProgressDialogs();
    removeAllLayerPtrs();
    removeAllNotifications();
    removeMessageDialogWithTimeout();
    removePopupOneButton();

    // These two codes are instructions and not failures. Code 14 turns encryption on, code 13
    // turns it off, and the error becomes 0, so that without a relogin the branch below connects
    // again instead of showing a message.
    if (error == kUsePlain || error == kUseTls) {
        g_mainApp->setUseTls(error == kUseTls);
        error = kNoError;
    }

    // A refused account falls back to the guest. A refused guest would only be refused again, for ever.
    const AppState::Login& login = _state->login;
    const bool switching = login.pendingSocialLogin || login.pendingGoogleLogin || login.pendingAppleLogin;
    // An Apple login does not count as a guest here, even where the guest check says yes.
    const bool guest = isLoggedInViaGuest() && defaults().getStringForKey(keys::kLoginKind) != keys::kApple;
    // A guest refused with code 4 and no switch pending fails this test and gets the message. The
    // same code for a social account passes it, and so does a guest whose connection broke with a
    // code outside 2 to 5.
    if (relogin && (switching || !guest || !isRefusal(error)))
        switchIdentity();
    else if (error == kNoError)
        loginIfOnline();
    else
        showLogoutError(error, subError);

    if (!isLoggedInViaGoogle()) {
        if (!isLoggedInViaFacebook())
            showFBButton(false);
        if (!isLoggedInViaApple())
            showAppleButton(false);
    }
}

// Drops what belongs to one account. The nickname is not among it and survives until a new one
// arrives. Pointers handed out earlier to the own entry, the friends or the leaderboard are dead
// after this.
void AppCore::forgetSession() {
    loginInProgress = false;
    _state->player.myLevel = "0";
    _state->player.myFriend.reset();
    _state->player.myPlayerInfo.money = 0;
    _state->friends.leaderBoard.reset();
    _state->friends.friendsList.clear();
    _state->modes.achievements.reset();
    _state->admin.adminAlerts.clear();
    _state->admin.heldForLobby.clear();
    _state->admin.adminWebUrl.clear();
    _state->ads.videoAdUrl.clear();
    _state->ads.videoAdReward.clear();
    _state->accountDeletionNotice.reset();
    _state->shop.productList.reset();
}

void AppCore::showLogoutError(int error, int subError) {
    const std::string text = closeText(error, subError);
    if (text.empty())
        return showMainScene(false, false);
    // This pair means that the account was opened elsewhere, so the social login is ended before
    // the message is shown.
    if (error == kStreamError && subError == 0)
        doFBLogOut();
    showLobbyThen([this, text] { showTimedError(text, kNoticeSeconds); });
}

void AppCore::loginIfOnline() {
    if (device().IsNetworkAvailable())
        g_mainApp->DoLoginMainApp();
    else
        showDialog(kNoNetworkText);
}

void AppCore::reloginAttempt(float) {
    ++_state->login.reloginAttempts;
    // Unscheduling itself makes this a single attempt, however the timer was set up.
    engine::scheduler().unschedule(this, "reloginAttempt");
    loginIfOnline();
}

void AppCore::showNetworkRetryDialog() {
    if (device().IsNetworkAvailable() && isLoggedIn())
        return;
    removeMessageDialog();
    const auto answer = [this](bool retry) {
        removeInputDialog(POPUP_MESSAGE);
        // The login may have succeeded while the dialog was open, so it is checked again before
        // another one starts.
        if (retry && !isLoggedIn()) {
            loginIfOnline();
        } else if (!retry && screenOnDisplay<SplashScene>()) {
            onApplicationWillTerminate();
            engine::mainLoop().quit();
        }
    };
    showMessageDialogWithPositiveNegativeButtons(POPUP_WARNING, "Check your internet connection", answer, "Retry",
                                                 "Cancel");
}

void AppCore::showFBButton(bool visible) {
    if (auto* lobby = screenOnDisplay<MainScene>()) {
        lobby->showFacebookButtonVisible(visible);
        // Play is enabled again whether the button is shown or hidden.
        lobby->setCanProcessPlay(true);
    }
}

void AppCore::showAppleButton(bool visible) {
    if (auto* lobby = screenOnDisplay<MainScene>()) {
        lobby->showAppleButtonVisible(visible);
        lobby->setCanProcessPlay(true);
    }
}
