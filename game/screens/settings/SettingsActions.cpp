// What a tap on a row of the settings panel does.
#include "screens/settings/SettingsLayer.h"

#include "app/AppCore.h"
#include "base/Settings.h"
#include "engine/Engine.h"
#include "log/Log.h"
#include "screens/settings/SettingsCell.h"
#include "screens/settings/SettingsRows.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/PushNotificationHelper.h"

using namespace engine;
using namespace settings;

namespace {

// The level that music returns to when switched on; switching off sets 0, so an earlier level is
// not remembered.
constexpr float kMusicVolume = 0.8f;
constexpr float kEffectsVolume = 1;
constexpr int kNoticeSeconds = 3;
constexpr const char* kSwitchSound = "JX_SD_Switch_Tap_v3.mp3";

AppCore& core() {
    return *AppCore::getDelegate();
}

// Flushed at once, so the setting does not depend on a later save.
void store(std::string_view key, bool value) {
    UserDefault::getInstance()->setBoolForKey(key, value);
    UserDefault::getInstance()->flush();
}

void markFirstClick() {
    store("FIRSTCLICKSETTINGS", true);
}

bool mentions(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

// Puts a new value into effect; flipSwitch() has already stored it. A switch that matches no
// branch here changes nothing but its stored setting.
void applySwitch(const std::string& name, bool on) {
    if (isSoundRow(name)) {
        audio().playEffect(kSwitchSound);
        markFirstClick();
    }
    if (name == kMusic)
        audio().setMusicVolume(on ? kMusicVolume : 0);
    else if (name == kEffect)
        audio().setEffectsVolume(on ? kEffectsVolume : 0);
    else if (name == kPushNotification && on)
        ulmek::PushNotificationHelper::getInstance()->EnablePushNotification();
    else if (name == kPushNotification)
        ulmek::PushNotificationHelper::getInstance()->DisablePushNotification();
    else if (name == kProfiler)
        core().settingsStatusChangedFor(name);
}

// The row's name doubles as its settings key, and the stored value, not the picture, decides the
// new state. The cell may be null; then only the setting changes.
void flipSwitch(SettingsCell* cell, const std::string& name) {
    const bool on = !UserDefault::getInstance()->getBoolForKey(name);
    if (cell)
        cell->showSwitch(on);
    // Stored before it is applied, because settingsStatusChangedFor() is given the name alone and
    // not the new value.
    store(name, on);
    applySwitch(name, on);
}

// A Facebook player gets a three-second message instead of the dialog, and the click is then not
// recorded.
void changeName() {
    if (core().isLoggedInViaFacebook())
        return core().showMessageDialogWithTimeout(
            POPUP_MESSAGE, "Please log out of Facebook before trying to change your user name..", kNoticeSeconds);
    store(keys::kSetNameClicked, true);
    core().showEditGuestNameDialog();
}

void exportLogFile() {
    // The path is known only in the callback, so the message box is opened from there.
    ulmek::DeviceHelper::getInstance()->saveAndGetImagePathInExternalStorage(
        ulmek::Log::getInstance()->getLogFileName(), [](bool, const std::string& path) { showMessageBox(path); });
}

// One row serves both ways. If an account is logged in, the first match in the order Facebook,
// Google, Apple is logged out and nothing else happens; a login starts only when none of the three
// is active.
void switchAccount(const std::string& name) {
    markFirstClick();
    if (core().isLoggedInViaFacebook())
        core().doFBLogOut();
    else if (core().isLoggedInViaGoogle())
        core().logoutFromGoogle();
    else if (core().isLoggedInViaApple())
        core().logoutFromApple();
    else if (mentions(name, "APPLE"))
        core().startAppleLogin();
    else
        core().doFBLogin();
}

} // namespace

// The name is the caption of the tapped row, so the account row may arrive as "LOGIN WITH
// FACEBOOK" instead of its row name. If kindOf() sees neither a switch nor a link in it, it passes
// the Apple test, which needs both words, and ends in switchAccount(). The Apple test must stay
// ahead of the general one, which would match "LOGIN" in an Apple caption too.
void SettingsLayer::allButtonCallback(SettingsCell* cell, const std::string& name) {
    const RowKind kind = kindOf(name);
    if (kind == RowKind::Switch) {
        flipSwitch(cell, name);
    } else if (kind == RowKind::Link) {
        followLink(name);
    } else if (mentions(name, "LOGIN") && mentions(name, "APPLE")) {
        core().saveLastLogin();
        core().startAppleLogin();
    } else if (mentions(name, "LOGIN") || mentions(name, kLogout)) {
        switchAccount(name);
    } else if (kind == RowKind::Section) {
        toggleSoundSection();
    }
}

void SettingsLayer::toggleSoundSection() {
    // Worked out before the rows change, as the state is read from the rows themselves.
    const bool expand = !isVolumeExpanded();
    audio().playEffect(expand ? "JX_SD_Panel_Tap-Open_v3.mp3" : "JX_SD_Panel_Tap-Close_v3.mp3");
    setVolumeExpanded(expand);
    markFirstClick();
}

// The web pages take the row's name as their title. A name that matches no branch does nothing.
void SettingsLayer::followLink(const std::string& name) {
    if (name == kHowToPlay) {
        showWebView(core().getHowToPlayUrl(), name);
    } else if (name == kFaq) {
        showWebView(core().getFaqUrl(), name);
    } else if (name == kPrivacy) {
        showWebView(core().getPrivacyUrl(), name);
    } else if (name == kTerms) {
        showWebView(core().getTermsAndConditionsUrl(), name);
    } else if (name == kSupport && !core().helpAndSupportLink().empty()) {
        core().processDeepLink(core().helpAndSupportLink());
    } else if (name == kSupport) {
        // Support falls back to an email when no help link is set, and only then does the panel
        // close.
        core().sendEmailToSupport("Ulmek Zirn : Support");
        animateToShow(false);
    } else if (name == kRateUs) {
        core().showRateUsLayer("", "");
        markFirstClick();
    } else if (name == kChangeName) {
        changeName();
    } else if (name == kLogFile) {
        exportLogFile();
    }
}

void SettingsLayer::showWebView(const std::string& url, const std::string& title) {
    // A page without a URL of its own opens the general site from the settings texts.
    core().showWebView(url.empty() ? base::Settings::text("web.site") : url, title);
}
