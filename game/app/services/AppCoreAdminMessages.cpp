/*
 * Receives admin messages and acts on each by its type, with a buying offer, an announcement or a
 * stored value. Messages that arrive on the loading screen or just before the lobby opens wait in
 * two separate lists, which the matching show method empties later. Only those from the loading
 * screen are marked as pending, and that mark changes how some types are handled.
 */
#include "app/AppInternals.h"

#include "engine/host/Services.h"
#include "screens/lobby/MainScene.h"
#include "screens/startup/SplashScene.h"

using namespace app;

namespace {

void showBuyOffer(AppCore& app, const std::string& text, std::function<void()> buy) {
    // The answer runs later and holds app by reference, so app must outlive the pop-up.
    const auto answer = [&app, buy = std::move(buy)](bool accepted) {
        app.removeInputDialog(POPUP_MESSAGE);
        if (accepted)
            buy();
    };
    app.showMessageDialogWithPositiveNegativeButtons(POPUP_BUY, text, answer, "Buy Now", "Buy Later");
}

void showAnnouncement(AppCore& app, const AppAdminMessage& message) {
    // The link is copied, as the message may be gone by the time the button is pressed.
    const auto pressed = [&app, link = message.link](bool) {
        if (!link.empty())
            engine::openUrl(link);
        app.removePopupOneButton();
    };
    // Comes first because it would also remove the one-button pop-up opened next.
    app.hideAnyOpenLayers(nullptr);
    app.showMessageDialogOneButton(POPUP_ONE_BUTTON, message.message, pressed, "");
}

bool isLobbyOnItsWay() {
    const engine::Scene* next = engine::scenes().getPendingScene();
    // True only while a scene change is pending and its target holds the lobby.
    return next && next->getScreen<MainScene>();
}

} // namespace

void AppCore::OnAdminMessageReceived(AppAdminMessage message) {
    // Messages are dropped in the background, not queued.
    if (IsApplicationRunningInBackground())
        return;
    if (screenOnDisplay<SplashScene>())
        _state->admin.pendingAdminMessages.push_back(std::move(message));
    else if (isLobbyOnItsWay())
        _state->admin.heldForLobby.push_back(std::move(message));
    else
        showAdminMessage(message, false);
}

void AppCore::showAdminMessagesHeldForLobby() {
    // The list is emptied before the loop, so a message held meanwhile goes into a fresh list and
    // not into the one being walked.
    for (const AppAdminMessage& message : std::exchange(_state->admin.heldForLobby, {}))
        showAdminMessage(message, false);
}

void AppCore::showPendingAdminMessages() {
    for (const AppAdminMessage& message : std::exchange(_state->admin.pendingAdminMessages, {}))
        showAdminMessage(message, true);
}

void AppCore::showAdminMessage(const AppAdminMessage& message, bool wasPending) {
    const std::string& type = message.type;
    if (type == "gameserver_connected")
        return;

    // A bonus with days wins over the type: it is stored and no text is shown.
    if (!message.bonus.days.empty()) {
        _state->admin.loyaltyBonus = message.bonus;
    } else if (type == "rate_us") {
        showRateUsLayer(message.message, message.link);
    } else if (type == "buy_chips") {
        showBuyOffer(*this, message.message,
                     [this, wasPending] { setCoinStoreSource(wasPending ? "Admin message" : "low chips popup"); });
    } else if (type == "buy_energy" && !wasPending) {
        showBuyOffer(*this, message.message, [this] {
            setEnergyStoreSource("Admin Message");
            getIAPListForEnergy(true, nullptr);
        });
    } else if (type == "internalweb" && !message.link.empty()) {
        _state->admin.adminWebUrl = message.link;
    } else if (type != "alert" && !message.message.empty()) {
        showAnnouncement(*this, message);
    }
}

void AppCore::removeAlertFromList(const std::string& id) {
    std::vector<AlertStruct>& alerts = _state->admin.adminAlerts;
    // Removes the first alert with this id; an unknown id changes nothing.
    if (const auto found = std::ranges::find(alerts, id, &AlertStruct::id); found != alerts.end())
        alerts.erase(found);
}
