// The controller's signals and the game's pushes, passed on to AppCore.
#include "talk/CMainApp.h"

#include "app/AppCore.h"
#include "app/AppRecords.h"
#include "model/records/ProductRecords.h"
#include "protocol/records/AdminMessageInfo.h"
#include "protocol/services/AccountDeletionTasks.h"
#include "protocol/services/GiftTasks.h"
#include "protocol/table/BidTasks.h"
#include "protocol/table/DealTasks.h"
#include "protocol/table/MoveTasks.h"
#include "protocol/table/ResultTask.h"
#include "protocol/table/SeatTasks.h"
#include "protocol/table/SnapshotTask.h"

namespace {

// Carries what the controller and the server report to AppCore. CreateJabber connects the
// controller's signals to the handlers below, which pass their arguments on, some of them first
// turned into the application's own records. Pushes take another path: at each login
// OnInitListeners registers a listener for each kind, and relay hands its record to one AppCore
// method. This function dereferences the delegate unchecked, so a push has to pass isRunning
// before it comes here.
AppCore& app() {
    return *AppCore::getDelegate();
}

/// A push may still be on its way when the application ends.
bool isRunning() {
    // Both are needed: the controller may be gone while the delegate still exists, or the other
    // way round.
    return CJabber::isJabberInitialised() && AppCore::getDelegate();
}

// The caller names only the listener; the record type is deduced from the handler's parameter. A
// handler therefore has to take exactly one argument.
template <class Listener, class Record>
void relay(void (AppCore::*handler)(Record)) {
    // The lambda captures the method pointer and nothing of the wrapper, so a late push can't
    // reach a destroyed CMainApp.
    buzz::Listen<Listener>([handler](auto record) {
        // A push without a record is dropped. The record is moved into the handler, so nothing may
        // read it here afterwards.
        if (record && isRunning())
            (app().*handler)(std::move(*record));
    });
}

} // namespace

// Gives the settings to the controller and connects the handlers before any login can start, so no
// signal is missed. Connecting the same handler twice would make it run twice for each signal.
void CMainApp::CreateJabber(std::unique_ptr<buzz::XmppClientSettings> settings) {
    CJabber::init(std::move(settings));
    CJabber& jabber = *CJabber::getInstance();
    // This handler runs on the network thread, the others below on the main thread.
    jabber.SignalInitListeners.connect(this, &CMainApp::OnInitListeners);
    jabber.SignalLoggedIn.connect(this, &CMainApp::LoggedIn);
    jabber.SignalStateChange.connect(this, &CMainApp::StateChange);
    jabber.SignalLoggedOut.connect(this, &CMainApp::LoggedOut);
    jabber.SignalCheckForMaintenance.connect(this, &CMainApp::OnCheckForMaintenance);
    jabber.SignalFriendsList.connect(this, &CMainApp::OnFriendsList);
    jabber.SignalVcardInfoSuccess.connect(this, &CMainApp::OnVcardInfoSuccess);
    jabber.SignalDeepLinkReceived.connect(this, &CMainApp::OnDeepLinkReceived);
    jabber.SignalVcardInfoError.connect(this, &CMainApp::OnVcardInfoError);
    jabber.SignalAdminMessageReceived.connect(this, &CMainApp::OnAdminMessageReceived);
    jabber.SignalGetProductListSuccess.connect(this, &CMainApp::OnGetProductListSuccess);
    jabber.SignalMessageReceived.connect(this, &CMainApp::OnMessageReceived);
    jabber.SignalPurchaseSuccess.connect(this, &CMainApp::OnPurchaseSuccess);
    jabber.SignalPurchaseError.connect(this, &CMainApp::OnPurchaseError);
}

// Runs once for each login, on that login's network thread. It only registers listeners and
// touches no member of the wrapper, which belongs to the main thread.
void CMainApp::OnInitListeners() {
    using namespace VexloJabber;
    relay<BidValListenerTask>(&AppCore::OnBidValReceived);
    relay<CardsMoveListenerTask>(&AppCore::OnCardsMoveReceived);
    relay<FloorCardsListenerTask>(&AppCore::OnFloorCardsReceived);
    relay<HandCardsListenerTask>(&AppCore::OnHandCardsReceived);
    relay<AccountDeleteRequestedListenerTask>(&AppCore::onAccountDeleteRequested);
    relay<GameResultsListenerTask>(&AppCore::OnGameResultsReceived);
    relay<TableInfoListenerTask>(&AppCore::OnTableInfoReceived);
    relay<PlyerTurnListenerTask>(&AppCore::OnPlayerTurnReceived);
    relay<BidTurnListenerTask>(&AppCore::OnBidTurnReceived);
    relay<KillUserListenerTask>(&AppCore::onKillUser);
    relay<UpdateSeatListenerTask>(&AppCore::onSeatUpdate);
    relay<UpdateMoneyListenerTask>(&AppCore::onUpdateMoney);
    relay<PlayerDeactiveListenerTask>(&AppCore::onPlayerDeactive);
    relay<BootValListenerTask>(&AppCore::onBootValReceived);
    // This push carries no record to test or dereference, so relay can't serve it. The check for a
    // running application has to be repeated here.
    buzz::Listen<RefreshGiftListListenerTask>([](buzz::NoRecord) {
        if (isRunning())
            app().onRefreshGiftListReceived();
    });
}

void CMainApp::LoggedIn() {
    app().OnLoggedIn();
}

void CMainApp::StateChange() {
    app().OnStateChange();
}

// Reached through the controller's signal, or straight from DoLogoutMainApp when there was no
// session to end. The friends are cleared first, so that whatever the application does next, such
// as a new login, starts with an empty store.
void CMainApp::LoggedOut(int error, int subcode, bool relogin) {
    _friendStore.ClearStore();
    app().OnLoggedOut(error, subcode, relogin);
}

// The signal says only that the last known address failed; maintenance is the reason given to the
// player. LoggedOut still follows and does the real clearing up.
void CMainApp::OnCheckForMaintenance() {
    app().showMessageDialog(POPUP_ERROR, "We are in Maintainance Mode, Please try after some time.");
}

// A long list arrives in several calls, and `end` is true only in the last one.
void CMainApp::OnFriendsList(std::vector<FriendInfo>& friends, bool end) {
    AppFriendsList page{friends, end};
    app().UpdateFriendsList(page);
}

void CMainApp::OnVcardInfoSuccess(const VCardInfoStrt& card) {
    app().OnVcardInfoSuccess(card);
}

void CMainApp::OnDeepLinkReceived(const std::string& link) {
    app().processDeepLink(link);
}

// The signal's record is only lent for the call, so its parts are copied into a record that the
// application can keep.
void CMainApp::OnAdminMessageReceived(const AdminMessageInfo& info) {
    AppAdminMessage message;
    message.message = info.message;
    message.heading = info.heading;
    message.type = info.type;
    message.offer = info.offer;
    message.bonus.today = info.today;
    // The day number becomes text on the way: day 3 with its amount arrives as "3" with the same
    // amount.
    for (const auto& [day, amount] : info.loyalty_bonus)
        message.bonus.days.push_back({std::to_string(day), amount});
    app().OnAdminMessageReceived(std::move(message));
}

// The cast yields null for a null list, and also for one that isn't a
// CustomProductAndOfferInfoStruct, so the application's handler must expect null.
void CMainApp::OnGetProductListSuccess(const ProductAndOfferInfoStruct* list) {
    app().OnGetProductListSuccess(dynamic_cast<const CustomProductAndOfferInfoStruct*>(list));
}

void CMainApp::OnMessageReceived(const buzz::Jid& from, const std::string& text, MessageReceivedType type,
                                 bool delayed) {
    app().OnMessageReceived(from, text, type, delayed);
}

void CMainApp::OnPurchaseSuccess(const ProductInfoStruct& product) {
    app().OnPurchaseSuccess(product);
}

void CMainApp::OnPurchaseError(const std::string& error) {
    app().OnPurchaseError(error);
}
