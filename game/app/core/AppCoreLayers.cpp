/*
 * Shows the settings and invite panels over the screen on display, takes the app to the lobby, and
 * passes notification requests on to NotificationManager. References to the open panels live in
 * _state->screens, which the pop-up and store code uses too. Showing a panel first hides
 * everything else through hideAnyOpenLayers, then toggles the panel itself, so a second request
 * for the same panel closes it.
 */
#include "app/AppInternals.h"

#include "app/ScreenEvents.h"
#include "screens/lobby/MainScene.h"
#include "screens/settings/SettingsLayer.h"
#include "social/invite/InviteLayer.h"
#include "ui/LayerManger.h"
#include "ui/toast/NotificationManager.h"

using namespace app;

namespace {

// Under a common parent, settings (101) draws above invite (99).
constexpr int kSettingsZ = 101;
constexpr int kInviteZ = 99;

template <class Panel>
void toggle(engine::Weak<Panel>& panel, Panel* (*create)(), engine::Node& parent, int z) {
    // An existing panel is flipped between shown and hidden, not rebuilt; parent and z count only
    // when it is created.
    if (panel) {
        panel->animateToShow(!panel->isVisible());
    } else {
        panel = create();
        parent.addChild(panel, z);
    }
}

template <class Panel>
void slideOut(const engine::Weak<Panel>& panel, const engine::Node* except) {
    // The panel about to be toggled comes in as except, so that toggle still reads its real
    // visibility.
    if (panel && panel.get() != except && panel->isVisible())
        panel->animateToShow(false);
}

template <class Panel>
void discard(engine::Weak<Panel>& panel) {
    // The reference is emptied before the removal, so code that runs during it finds no open
    // panel.
    if (Panel* open = std::exchange(panel, nullptr))
        open->removeFromParent();
}

} // namespace

MainScene* AppCore::getMainScene() const {
    // Null in the background even when the lobby is on display, so callers must check the result.
    return IsApplicationRunningInBackground() ? nullptr : screenOnDisplay<MainScene>();
}

void AppCore::showLobbyThen(std::function<void()> then) {
    // Registered before the scene change starts, so an event sent during showMainScene is not
    // missed.
    onceShown(kLobbyShownEvent, std::move(then));
    showMainScene(false, false);
}

void AppCore::inLobby(std::function<void()> then) {
    // With a scene change pending, the lobby on display may be on its way out, so the callback
    // waits for the next lobby.
    if (screenOnDisplay<MainScene>() && !engine::scenes().isChangePending())
        then();
    else
        showLobbyThen(std::move(then));
}

void AppCore::showSettingsLayer() {
    engine::Node* screen = screenOnDisplay();
    if (!screen)
        return;
    hideAnyOpenLayers(_state->screens.settingsLayer);
    toggle(_state->screens.settingsLayer, &SettingsLayer::createSettings, *screen, kSettingsZ);
}

void AppCore::showInviteLayer(const std::string& gameType) {
    // The store node, when there is one, takes the panel; otherwise the screen on display does.
    engine::Node* parent = _state->screens.storeNode ? _state->screens.storeNode.get() : screenOnDisplay();
    if (!parent)
        return;
    // Takes effect even when this call ends up closing the panel.
    setGameType(gameType);
    hideAnyOpenLayers(_state->screens.inviteLayer);
    toggle(_state->screens.inviteLayer, &InviteLayer::createInvite, *parent, kInviteZ);
}

// Null for except hides both panels. The one-button pop-up goes as well, so a caller that wants to
// show one must do so after this call.
void AppCore::hideAnyOpenLayers(const engine::Node* except) {
    slideOut(_state->screens.settingsLayer, except);
    slideOut(_state->screens.inviteLayer, except);
    removePopupOneButton();
    LayerManger::getInstance()->removeInAppLayer();
    LayerManger::getInstance()->removeLeaderBoardLayer();
}

// Takes the panels off their parents without animation. The store node is only forgotten, not
// removed.
void AppCore::removeAllLayerPtrs() {
    discard(_state->screens.settingsLayer);
    discard(_state->screens.inviteLayer);
    _state->screens.storeNode = nullptr;
}

// One handler is kept at a time: a new one replaces the last, and null ends the reports.
void AppCore::setHandler(CallBackHandler* handler) {
    _state->screens.settingsHandler = handler;
}

void AppCore::settingsStatusChangedFor(const std::string& name) {
    if (CallBackHandler* handler = _state->screens.settingsHandler)
        handler->onSettingChanged(name);
}

void AppCore::showNotificationMessageWithCallBack(const std::string& text, int seconds, bool keep,
                                                  const std::string& pictureUrl, const Answer& answer,
                                                  const std::string& extra) {
    NotificationManager::getInstance()->showNotificationMessageWithCallBack(text, seconds, keep, pictureUrl, answer,
                                                                            extra);
}

void AppCore::showNotificationMessageFeedback(const std::string& senderJid, const std::string& text,
                                              const std::string& challengeId, bool keep, const Answer& answer) {
    NotificationManager::getInstance()->showChallengeNotification(
        senderJid, text, getFacebookURLForID(userPart(senderJid)), challengeId, keep, answer);
}

void AppCore::showPersistingNotifications() {
    NotificationManager::getInstance()->showPersistingNotifications();
}

void AppCore::removeChallengeNotificationWithMessage(const std::string& challengeId) {
    NotificationManager::getInstance()->removeNotificationChallengeFor(challengeId);
}

void AppCore::removeNotificationWithMessage(const std::string& text) {
    NotificationManager::getInstance()->removeNotificationMessageFor(text);
}

void AppCore::removeNotificationWithMessageWithCallBack(const std::string& text) {
    NotificationManager::getInstance()->removeNotificationMessageWithCallBack(text);
}

void AppCore::removeAllNotifications() {
    NotificationManager::getInstance()->removeAllNotifications();
}
