/*
 * Opens, replaces and closes the pop-ups, each kind of use having its own slot in _state->screens
 * that holds one dialog at most. A timed pop-up hides the message pop-up while it is open, and
 * removeMessageDialogWithTimeout brings the message back. Pop-ups that are destroyed are taken out
 * of their slots by markPopUpDialogDestroyed. The loading dialog has no slot and is found by its
 * tag on the running scene.
 */
#include "app/AppInternals.h"

#include "screens/startup/SplashScene.h"
#include "sdk/web/WebManager.h"
#include "ui/LoadingDialog.h"
#include "ui/popup/PopUpDialog.h"

using namespace app;

namespace {

using Slot = engine::Weak<PopUpDialog>;

constexpr int kActivityDialogTag = 3001;
constexpr int kTopMostLayerTag = 1500;

/// A pop-up attaches itself to the screen on display, of which there is none for a frame after a table is removed.
bool canAttachPopUp() {
    return screenOnDisplay() != nullptr;
}

// Message and timed pop-ups are held back on the loading screen. Those opened through replace are
// not, as it checks only for a screen.
bool canShowMessage() {
    return canAttachPopUp() && !screenOnDisplay<SplashScene>();
}

PopUpDialog* openIn(Slot& slot, POPUP_TYPE kind) {
    // The kind counts only for a new dialog; one already in the slot is returned as it is.
    if (!slot)
        slot = engine::make<PopUpDialog>(kind);
    return slot;
}

void close(Slot& slot) {
    // The slot is emptied before the closing animation, so a new pop-up can move in while the old
    // one is still leaving. When the old one is destroyed, it no longer matches the slot and the
    // new one stays.
    if (PopUpDialog* popUp = std::exchange(slot, nullptr))
        popUp->removeDialogWithAnimation();
}

/// In place of the one that is open. Null when it can't be shown.
PopUpDialog* replace(Slot& slot, POPUP_TYPE kind, const std::string& text) {
    // Runs before the check for a screen, so the old pop-up closes even when the new one can't be
    // shown.
    close(slot);
    if (!canAttachPopUp())
        return nullptr;
    PopUpDialog* popUp = openIn(slot, kind);
    popUp->setPopUpType(kind);
    popUp->setMessage(kind, text);
    return popUp;
}

} // namespace

void AppCore::showMessageDialog(POPUP_TYPE kind, const std::string& text) {
    // A message is dropped in the background, not kept for later.
    if (IsApplicationRunningInBackground() || !canShowMessage())
        return;
    PopUpDialog* popUp = openIn(_state->screens.messagePopup, kind);
    popUp->setMessage(kind, text);
    // The timed pop-up has priority; the message waits hidden with its new text.
    if (_state->screens.timedPopup)
        popUp->setVisible(false);
}

void AppCore::removeMessageDialog() {
    close(_state->screens.messagePopup);
}

void AppCore::showMessageDialogWithTimeout(POPUP_TYPE kind, const std::string& text, int seconds) {
    if (!canShowMessage())
        return;
    PopUpDialog* popUp = openIn(_state->screens.timedPopup, kind);
    // With empty text, a pop-up that is already open keeps its message and its timer.
    if (!text.empty()) {
        popUp->setMessage(kind, text);
        popUp->dismissDialogIn(seconds);
    }
    // Hidden and not closed, so that it can return when the timed pop-up goes.
    if (PopUpDialog* message = _state->screens.messagePopup)
        message->setVisible(false);
}

void AppCore::showTimedError(const std::string& text, int seconds) {
    showMessageDialogWithTimeout(POPUP_ERROR, text, seconds);
}

void AppCore::removeMessageDialogWithTimeout() {
    close(_state->screens.timedPopup);
    if (PopUpDialog* message = _state->screens.messagePopup)
        message->setVisible(true);
}

void AppCore::showMessageDialogWithPositiveNegativeButtons(POPUP_TYPE kind, const std::string& text, Answer answer,
                                                           const std::string& positive, const std::string& negative) {
    if (PopUpDialog* popUp = replace(_state->screens.inputPopup, kind, text))
        popUp->showPositiveNegativeButtons(std::move(answer), positive, negative);
}

void AppCore::removeInputDialog(POPUP_TYPE kind) {
    Slot& slot = _state->screens.inputPopup;
    // POPUP_MESSAGE closes any input pop-up. Another kind closes only its own: with POPUP_BUY
    // open, POPUP_NOTICE does nothing.
    if (slot && (kind == POPUP_MESSAGE || kind == slot->getPopUpType()))
        close(slot);
}

void AppCore::showMessageDialogOneButton(POPUP_TYPE kind, const std::string& text, Answer answer,
                                         const std::string& buttonPicture) {
    if (PopUpDialog* popUp = replace(_state->screens.oneButtonPopup, kind, text))
        popUp->showOneButtonPopup(std::move(answer), buttonPicture);
}

void AppCore::showAlert(const std::string& text) {
    showMessageDialogOneButton(
        POPUP_ONE_BUTTON, text, [this](bool) { removePopupOneButton(); }, "");
}

void AppCore::showMessageAtScene(const std::string& text) {
    // Has to come before the alert, as it would otherwise remove the one-button pop-up just shown.
    hideAnyOpenLayers(nullptr);
    showAlert(text);
}

void AppCore::removePopupOneButton() {
    close(_state->screens.oneButtonPopup);
}

void AppCore::showEditGuestNameDialog() {
    if (canAttachPopUp())
        openIn(_state->screens.guestNamePopup, POPUP_EDIT_GUEST_NAME)->editGuestNameDialog(POPUP_EDIT_GUEST_NAME);
}

void AppCore::removeEditGuestNameDialog(const std::string& name, const std::string& avatar) {
    // Without an open pop-up nothing is saved, even if both values are given.
    if (!_state->screens.guestNamePopup)
        return;
    // Both values are needed to save. If either is empty, the pop-up closes and the old name and
    // avatar stay.
    if (!name.empty() && !avatar.empty()) {
        setVcard(name, avatar);
        defaults().setStringForKey(keys::kGuestNickName, name);
        defaults().setStringForKey(keys::kGuestAvatar, avatar);
        defaults().flush();
    }
    close(_state->screens.guestNamePopup);
}

// Compares addresses only and starts no animation, unlike close.
void AppCore::markPopUpDialogDestroyed(const PopUpDialog* popUp) {
    AppState::Screens& screens = _state->screens;
    for (Slot* slot : {&screens.messagePopup, &screens.timedPopup, &screens.inputPopup, &screens.guestNamePopup,
                       &screens.oneButtonPopup})
        if (slot->get() == popUp)
            *slot = nullptr;
}

void AppCore::showDialog(const std::string& text) {
    if (text.empty())
        return;
    // An open loading dialog gets the new text, so a scene carries one at most.
    if (LoadingDialog* open = getDialog())
        open->setMessage(text);
    else if (runningScene())
        engine::make<LoadingDialog>(text)->setTag(kActivityDialogTag);
}

LoadingDialog* AppCore::getDialog() const {
    // Only the running scene is searched, so a dialog left on another scene is not found.
    return runningScene() ? runningScene()->getChildByTag<LoadingDialog>(kActivityDialogTag) : nullptr;
}

void AppCore::removeDialog() {
    if (LoadingDialog* open = getDialog())
        open->removeDialog();
}

void AppCore::removeProgressDialogs() {
    removeDialog();
    removeMessageDialog();
}

void AppCore::resetPopUpWhenSwitchingScenes() {
    // The message goes before the timed pop-up, as closing the timed one would make it visible
    // again.
    removeMessageDialog();
    removeInputDialog(POPUP_MESSAGE);
    removePopupOneButton();
    removeMessageDialogWithTimeout();
    ulmek::WebManager::getInstance()->cancelAll();
}

void AppCore::removeTopMostLayer() {
    if (engine::Node* screen = screenOnDisplay())
        screen->removeChildByTag(kTopMostLayerTag);
}
