/*
 * Carries out an account deletion request and its countdown. The reply opens a notice with two
 * buttons; declining it leads to a second pop-up whose text counts down. The notice kept in
 * _state->accountDeletionNotice drives a one-second timer, which updates that text and logs the
 * user out when the time is over. Taking the request back drops the notice, and the next tick then
 * ends the timer.
 */
#include "app/AppInternals.h"

#include "protocol/services/AccountDeletionTasks.h"
#include "sdk/device/GameHelper.h"
#include "table/StringHelper.h"
#include "ui/popup/PopUpDialog.h"

using namespace app;

namespace {

/// Marks the two-button pop-up whose text counts down.
constexpr int ACCOUNT_DELETION_POPUP_TAG = 2999;
// The timer is started and stopped under this key, so both must use the same one.
constexpr const char* kCountdownTick = "updateAccountDeletionMessage";

PopUpButton buttonAt(const std::vector<PopUpButton>& buttons, std::size_t index) {
    // A reply with too few buttons gives an empty button here, not a read past the end.
    return index < buttons.size() ? buttons[index] : PopUpButton();
}

bool hasCountdown(const AccountDeletionRequest* notice) {
    // Compares two fields of the notice, not the clock: time 100 and end 160 have a countdown,
    // time 100 and end 100 have none. It stays true after the end has passed, which lets the tick
    // notice that and log out.
    return notice && notice->end > notice->time;
}

// Negative once the end has passed.
double secondsLeft(const AccountDeletionRequest& notice) {
    return AppCore::GetUTCTimeIntervalSinceCurrent(static_cast<double>(notice.end));
}

std::string countdownText(const AccountDeletionRequest& notice) {
    std::string text = notice.message2;
    // The formatter takes milliseconds, so 90 seconds left go in as 90000.
    GameHelper::replace(text, "%s", StringHelper::humanReadableTimeFromMillisecond(secondsLeft(notice) * 1000));
    return text;
}

void stopCountdown(const AppCore* app) {
    engine::scheduler().unschedule(app, kCountdownTick);
}

} // namespace

void AppCore::sendDeleteAccountRequest(bool reject) {
    showMessageDialog(POPUP_MESSAGE, "Processing...");
    sendRequest(buzz::Request(&VexloJabber::DeleteAccountRequestNotifierTask::RequestDeleteAccount, gameService(),
                              getPlatform(), reject)
                    .Then([this](bool ok, auto reply) { onDeleteAccountAnswered(ok, *reply); }));
}

void AppCore::onDeleteAccountAnswered(bool accepted, const AccountDeletionRequest& reply) {
    removeMessageDialog();
    auto& notice = _state->accountDeletionNotice;
    if (!accepted) {
        // The attempt to take the request back failed, so the deletion still stands and its
        // countdown is shown again under the error.
        if (reply.reject && notice)
            onAccountDeleteRequested(*notice);
        return showAlert(orElse(reply.error, "Please try again later"));
    }
    if (reply.reject) {
        // The timer is not stopped here; its next tick finds no notice and stops itself.
        notice.reset();
        removePopupOneButton();
        if (!reply.message1.empty())
            showAlert(reply.message1);
        return;
    }

    // In button1 the negative button comes first; in button2 the positive one does.
    const PopUpButton negative = buttonAt(reply.button1, 0);
    const PopUpButton positive = buttonAt(reply.button1, 1);
    // Holds a copy: a logout may drop the kept notice while the pop-up is open.
    const auto answer = [this, reply, positive, negative](bool isPositive) {
        processDeepLink((isPositive ? positive : negative).buttondeeplink);
        removeInputDialog(POPUP_MESSAGE);
        // Must follow removeInputDialog: both pop-ups use the input slot, and the other order
        // would close the new one.
        if (!isPositive)
            onAccountDeleteRequested(reply);
    };
    showMessageDialogWithPositiveNegativeButtons(POPUP_NOTICE, reply.message1, answer, positive.buttontext,
                                                 negative.buttontext);
    // This first pop-up carries no countdown tag, so the ticks leave its text alone.
    notice = reply;
    startDeletionCountdown();
}

// Takes the notice by value because the argument can be the kept notice itself, which is
// overwritten below.
void AppCore::onAccountDeleteRequested(AccountDeletionRequest notice) {
    const PopUpButton positive = buttonAt(notice.button2, 0);
    const PopUpButton negative = buttonAt(notice.button2, 1);
    const auto answer = [this, positive, negative](bool isPositive) {
        // Only the positive button ends the timer. After the negative one it runs on without a
        // pop-up and can still log out.
        if (isPositive)
            stopCountdown(this);
        processDeepLink((isPositive ? positive : negative).buttondeeplink);
        removeInputDialog(POPUP_MESSAGE);
    };
    showMessageDialogWithPositiveNegativeButtons(POPUP_NOTICE, countdownText(notice), answer, positive.buttontext,
                                                 negative.buttontext);
    // The slot is empty if there was no screen to attach to; the countdown starts all the same.
    if (PopUpDialog* popUp = _state->screens.inputPopup)
        popUp->setTag(ACCOUNT_DELETION_POPUP_TAG);
    _state->accountDeletionNotice = std::move(notice);
    startDeletionCountdown();
}

void AppCore::startDeletionCountdown() {
    if (hasCountdown(getAccountDeletionrequestData()))
        engine::scheduler().schedule(this, kCountdownTick, 1,
                                     [this](float elapsed) { updateAccountDeletionMessage(elapsed); });
}

void AppCore::updateAccountDeletionMessage(float) {
    const AccountDeletionRequest* notice = getAccountDeletionrequestData();
    if (!hasCountdown(notice))
        return stopCountdown(this);
    // Between screens the tick does nothing, a due logout included; the next tick tries again.
    if (!screenOnDisplay())
        return;

    PopUpDialog* popUp = _state->screens.inputPopup;
    if (secondsLeft(*notice) < 0) {
        logout();
        removeInputDialog(POPUP_MESSAGE);
        // Stops the timer so that the logout happens once.
        stopCountdown(this);
    } else if (popUp && popUp->getTag() == ACCOUNT_DELETION_POPUP_TAG) {
        popUp->setMessage(POPUP_NOTICE, countdownText(*notice));
    }
}

const AccountDeletionRequest* AppCore::getAccountDeletionrequestData() const {
    // Null without a notice. The pointer leads into _state and must not outlive a reset.
    return pointerTo(_state->accountDeletionNotice);
}
