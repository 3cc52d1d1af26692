/*
 * Takes the app into the background and back, and reacts to network changes. The flag
 * isInForeground ties these together: while it is false, a network change is only noted, and
 * applicationWillEnterForeground settles it on return by logging in, pinging or logging out. The
 * safe area of the screen is kept in the same lifecycle state.
 */
#include "app/AppInternals.h"

#include "base/Clock.h"
#include "engine/host/MainLoop.h"
#include "screens/lobby/MainScene.h"
#include "screens/startup/SplashScene.h"
#include "screens/startup/SplashScreenAndroid.h"
#include "sdk/device/BackgroundRunner.h"
#include "sdk/web/WebManager.h"
#include "table/GameSoundManager.h"
#include "table/VexloGameScene.h"
#include "table/layer/GamePlayLayer.h"

using namespace app;

namespace {

/// Keeps a header clear of the status bar.
constexpr float kTopPadding = 10;

bool hasSessionUser() {
    return !g_mainApp->GetClientSettings()->user.empty();
}

} // namespace

void AppCore::applicationDidEnterBackground() {
    FacebookHandler::getInstance()->deactivateApp();
    ulmek::WebManager::getInstance()->setInBackground(true);
    GameSoundManager::getInstance()->stopAllEffect();
    hideAnyOpenLayers(nullptr);
    _state->lifecycle.isInForeground = false;
    _state->lifecycle.backgroundEnteredAtMs = base::Clock::wallMillis();

    // Move data is flushed before the layer, the table and finally the main loop are paused.
    if (auto* table = runningScene<VexloGameScene>()) {
        if (GamePlayLayer* layer = table->getGamePlayLayer()) {
            layer->flushSendMoveDataWithEarnAnimationStop();
            layer->pause();
        }
        table->pause();
    }
    engine::mainLoop().stopAnimation();
    engine::mainLoop().pause();
    ulmek::BackgroundRunner::getInstance()->Start();
}

void AppCore::applicationWillEnterForeground() {
    AppState::Lifecycle& lifecycle = _state->lifecycle;
    // A repeated foreground event stops here, so that nothing is resumed twice.
    if (lifecycle.isInForeground)
        return logDebug("Already in the foreground");

    ulmek::BackgroundRunner::getInstance()->Stop();
    FacebookHandler::getInstance()->activateApp();
    engine::mainLoop().resume();
    engine::mainLoop().startAnimation();
    ulmek::WebManager::getInstance()->setInBackground(false);
    // Must be set before the network check below, because OnNetworkConnectivityChanged only takes
    // a note while the app counts as in the background.
    lifecycle.isInForeground = true;
    addAllSpriteFrames();

    // Read and cleared in one step, so one change is handled on one return only.
    const bool networkChanged = std::exchange(lifecycle.networkChangedInBackground, false);
    // A logged-out client treats the return as a fresh network report. A logged-in one is pinged
    // if the network stayed the same; if it changed, the session is closed, provided there is a
    // user.
    if (jabber()->IsLoggedOut())
        OnNetworkConnectivityChanged(device().IsNetworkAvailable());
    else if (!networkChanged)
        jabber()->StartSinglePing();
    else if (hasSessionUser())
        g_mainApp->DoLogoutMainApp(false); // The close logs in again.

    // A mirror outlives a table that was given up for the lobby.
    if (getCurrentGame() && _state->tables.gameScene) {
        syncVexloTable("");
    } else if (auto* lobby = screenOnDisplay<MainScene>()) {
        // The deep link comes last, after the profile, name and money have been refreshed.
        lobby->post([this, lobby] {
            lobby->refreshUserProfile();
            lobby->updateName(getMyNickName());
            lobby->updateMoney();
            processDeepLinkURL();
        });
    }
}

void AppCore::onApplicationWillTerminate() {
    if (jabber())
        CJabber::destruct();
}

void AppCore::OnNetworkConnectivityChanged(bool available) {
    // Only the fact of a change is kept, not the value of available; the device is asked again on
    // return if need be.
    if (IsApplicationRunningInBackground()) {
        _state->lifecycle.networkChangedInBackground = true;
        return;
    }
    if (!jabber() || screenOnDisplay<SplashScreenAndroid>())
        return;

    // Runs on the loading screen too, as the check for that screen comes later.
    if (available) {
        InitTapjoy();
        removeDialog();
    }
    // The lobby reports the network again when it follows the loading screen.
    if (!runningScene() || screenOnDisplay<SplashScene>())
        return;

    if (available) {
        // Without a session user the stored login kind is cleared before the login starts.
        if (!hasSessionUser())
            defaults().setStringForKey(keys::kLoginKind, "");
        g_mainApp->DoLoginMainApp();
    } else {
        // Stays up until removeDialog, which the next report of an available network calls.
        showDialog(kNoNetworkText);
        if (isLoggedIn())
            g_mainApp->DoLogoutMainApp(false);
    }
}

bool AppCore::IsApplicationRunningInBackground() const {
    return !_state->lifecycle.isInForeground;
}

void AppCore::setSafeArea(float left, float top, float right, float bottom) {
    AppState::Lifecycle& lifecycle = _state->lifecycle;
    lifecycle.safeAreaLeft = left;
    // The padding is part of the stored value: a top of 44 is kept as 54, and 0 as 10.
    lifecycle.safeAreaTop = top + kTopPadding;
    lifecycle.safeAreaRight = right;
    lifecycle.safeAreaBottom = bottom;
}

SafeArea AppCore::getSafeArea() const {
    const AppState::Lifecycle& lifecycle = _state->lifecycle;
    // The order here is top, bottom, left, right, unlike the parameters of setSafeArea.
    return {lifecycle.safeAreaTop, lifecycle.safeAreaBottom, lifecycle.safeAreaLeft, lifecycle.safeAreaRight};
}

float AppCore::getMaxSafeAreaFromTopAndBelow() const {
    // The top already includes its padding, so a raw top of 44 and a bottom of 34 give 54.
    const SafeArea area = getSafeArea();
    return std::max(area.top, area.bottom);
}
