/*
 * Runs the sending, receiving and accepting of gifts between friends. Gifts go out as Facebook
 * requests first and are reported to the game server afterwards, in batches that each start the
 * next. The gift screen may be gone, or the player logged out, when Facebook answers, so the
 * answer is then parked in the shared state and handed over when the next list of received gifts
 * arrives. Replies from the server also start a waiting time for each friend, kept in the stored
 * settings.
 */
#include "app/AppInternals.h"

#include "base/Clock.h"
#include "engine/host/View.h"
#include "protocol/services/GiftTasks.h"
#include "screens/lobby/MainScene.h"
#include "social/gifts/SendReceiveGiftsLayer.h"
#include "ui/LayerManger.h"

using namespace app;
using namespace VexloJabber;
using buzz::Request;

namespace {

/// Also its z-order.
constexpr int kGiftScreenTag = 998;
constexpr float kSlideSeconds = 0.25f;
constexpr float kOffScreenGap = 5;

void refreshGiftBadge() {
    if (auto* lobby = screenOnDisplay<MainScene>())
        lobby->updateGiftButtonCount();
}

// Stores the moment the wait ends and not its length, in seconds of wall time. At 1000000 ms a
// wait of 60 gives 1060. Being stored, it continues over a restart.
void startCoolDown(const std::string& key, double seconds) {
    defaults().setDoubleForKey(key, static_cast<double>(base::Clock::wallMillis()) / 1000 + seconds);
    defaults().flush();
}

} // namespace

void AppCore::showSendReceiveGiftLayer() {
    // Guests and Apple players get the gift layer of the layer manager instead of the Facebook
    // screen below.
    if (defaults().getStringForKey(keys::kGuestLogin) == keys::kGuest || isLoggedInViaApple())
        return LayerManger::getInstance()->showGiftLayer();
    engine::Node* screen = screenOnDisplay();
    if (!screen)
        return;

    // An earlier gift screen goes first, so that the tag leads to a single layer.
    removeSendReceiveGiftLayer();
    // Placed just beyond the right edge and then slid in: on a view 960 wide it starts at 965 and
    // ends at 0.
    auto* gifts = screen->add(
        SendReceiveGiftsLayer::createSendReceiveGiftsLayer(),
        {.at = {engine::visibleSize().width + kOffScreenGap, 0}, .z = kGiftScreenTag, .tag = kGiftScreenTag});
    gifts->runAction(engine::act::moveTo(kSlideSeconds, {0, 0}));
}

// Looks only in the lobby, so callers must expect null on any other screen.
SendReceiveGiftsLayer* AppCore::getSendRecieveGiftLayer() const {
    auto* lobby = screenOnDisplay<MainScene>();
    return lobby ? lobby->getChildByTag<SendReceiveGiftsLayer>(kGiftScreenTag) : nullptr;
}

// Null also when the connection is down. A result is then parked, since the server could not be
// told of it.
SendReceiveGiftsLayer* AppCore::giftScreenReadyForResult() const {
    return isLoggedIn() ? getSendRecieveGiftLayer() : nullptr;
}

void AppCore::removeSendReceiveGiftLayer() {
    if (engine::Node* screen = screenOnDisplay())
        screen->removeChildByTag(kGiftScreenTag);
}

std::string AppCore::friendGiftTimeKey(const std::string& friendId) const {
    // The own id is part of the key, so two accounts on one device wait separately for the same
    // friend.
    return friendId + getMyId();
}

// Receiving

void AppCore::getReceivedGiftsListFromServer() {
    sendRequest(
        Request(&ReceiveGiftsTask::getReceivedGifts).Then(onAccepted(this, &AppCore::OnGetReceiveGiftsSuccess)));
}

void AppCore::onRefreshGiftListReceived() {
    if (isGiftSharingEnable())
        getReceivedGiftsListFromServer();
}

void AppCore::OnGetReceiveGiftsSuccess(const ReceivedGiftsList& list) {
    // The state is filled before the badge and the screen are refreshed, as both may read from it.
    _state->gifts.receivedGifts = list.gifts;
    _state->gifts.giftScreenTexts = list.texts;
    refreshGiftBadge();
    // The received list is redrawn only while it is the one selected.
    if (SendReceiveGiftsLayer* screen = getSendRecieveGiftLayer(); screen && !screen->getIsSendSelected())
        screen->refreshReceivedGiftList();
    // Comes last, so that parked answers meet a screen and a list that are already up to date.
    handOverPendingGifts();
}

void AppCore::handOverPendingGifts() {
    // The parked answers are taken out before any is handled. The calls below may send further
    // requests whose answers are parked in turn, and those must not be wiped or handled twice.
    const AppState::PendingGifts pending = std::exchange(_state->gifts.pending, {});
    SendReceiveGiftsLayer* screen = getSendRecieveGiftLayer();
    // These two need the screen and are discarded without it. A single gift goes before a list if
    // both are parked.
    if (screen && pending.pendingGift) {
        screen->receivedGiftsCallback();
        screen->onInviteFriendOnFacebookCallback(pending.pendingInvite, *pending.pendingGift);
    } else if (screen && pending.pendingGiftList) {
        screen->receivedGiftsCallback();
        screen->onInviteFriendsOnFacebookCallback(pending.pendingInvite, *pending.pendingGiftList);
    }

    // The friends have their requests, so the server must hear of them even without the screen.
    if (pending.pendingSentGift) {
        if (screen)
            screen->sendGiftsCallback();
        OnFacebookGiftSent(pending.pendingInvite, *pending.pendingSentGift);
    }
}

const std::vector<ReceivedGiftsStruct>& AppCore::getReceivedGiftsList() const {
    return _state->gifts.receivedGifts;
}

const SendReceiveGiftUIData* AppCore::getSendReceiveGiftUIData() const {
    return pointerTo(_state->gifts.giftScreenTexts);
}

// Accepting

void AppCore::acceptGiftButtonAction(const std::string& type, const GiftActions& gifts) {
    sendRequest(
        Request(&AcceptGiftButtonActionTask::setGiftButtonAction, type, gifts)
            .Then(onReply(this, &AppCore::OnAcceptGiftButtonActionSuccess, &AppCore::OnAcceptGiftButtonActionError)));
}

void AppCore::OnAcceptGiftButtonActionSuccess(const SendGiftsStruct& reply) {
    removeProgressDialogs();
    std::vector<ReceivedGiftsStruct>& received = _state->gifts.receivedGifts;
    for (const SendGiftPlayerDetailsStruct& player : reply.players) {
        // Only gifts that were answered with one in return start a wait. The social prefix is cut
        // off first, to match the key the friend is filed under.
        if (player.actiontype == "accept_and_send")
            startCoolDown(friendGiftTimeKey(after(player.friend_id, kSocialPrefix)), player.cooldown_time);
        // Each gift is searched for afresh, because erasing invalidates earlier iterators. A
        // message id that is no longer listed is passed over.
        if (const auto gift = std::ranges::find(received, player.messageid, &ReceivedGiftsStruct::messageId);
            gift != received.end())
            received.erase(gift);
    }
    // Follows the loop, so the count no longer includes the accepted gifts.
    refreshGiftBadge();
    if (SendReceiveGiftsLayer* screen = getSendRecieveGiftLayer())
        screen->updateListOnAcceptActionSuccess(reply);
}

void AppCore::OnAcceptGiftButtonActionError(const SendGiftsStruct&) {
    removeProgressDialogs();
}

void AppCore::InviteFriendOnFacebook(const std::string& message, const Texts& ids,
                                     const SendGiftPlayerDetailsStruct& gift) {
    // The gift is copied into the callback because the caller's object may be gone when the player
    // answers. The screen is looked up at that time for the same reason.
    const auto answered = [this, gift](const Invite& invite) {
        if (SendReceiveGiftsLayer* screen = giftScreenReadyForResult())
            return screen->onInviteFriendOnFacebookCallback(invite, gift);
        _state->gifts.pending.pendingGift = gift;
        _state->gifts.pending.pendingInvite = invite;
    };
    FacebookHandler::getInstance()->inviteFriend(message, ids, answered, true);
}

void AppCore::InviteFriendsOnFacebook(const std::string& message, const Texts& ids, const GiftActions& gifts) {
    const auto answered = [this, gifts](const Invite& invite) {
        if (SendReceiveGiftsLayer* screen = giftScreenReadyForResult())
            return screen->onInviteFriendsOnFacebookCallback(invite, gifts);
        _state->gifts.pending.pendingGiftList = gifts;
        _state->gifts.pending.pendingInvite = invite;
    };
    FacebookHandler::getInstance()->inviteFriend(message, ids, answered, true);
}

// Sending

void AppCore::sendFacebookGiftInvite(const std::string& message, const Texts& ids, int start, bool sendToServer) {
    // Cuts one batch out of the full list, which travels along for the next round. With 120 ids,
    // and supposing a limit of 50, the starts are 0, 50, 100 and then 120, where the empty batch
    // ends the chain.
    const VexloSendGiftStruct batch{message, ids, start, sendToServer, slice(ids, start, kIdsPerAppRequest)};
    if (batch.batchIds.empty())
        return;
    const auto answered = [this, batch](const Invite& invite) {
        if (giftScreenReadyForResult())
            return OnFacebookGiftSent(invite, batch);
        _state->gifts.pending.pendingSentGift = batch;
        _state->gifts.pending.pendingInvite = invite;
    };
    FacebookHandler::getInstance()->inviteFriend(message, batch.batchIds, answered, true);
}

void AppCore::OnFacebookGiftSent(const Invite& invite, const VexloSendGiftStruct& batch) {
    SendReceiveGiftsLayer* screen = getSendRecieveGiftLayer();
    // Success means no error text and at least one recipient. A request closed without choosing
    // anybody counts as not sent.
    if (invite.message.empty() && !invite.recipientIds.empty()) {
        // The server hears of the friends who were really asked, while the screen below is updated
        // for the whole batch.
        if (batch.sendToServer)
            sendInviteList(appendFbinId(invite.recipientIds));
        if (screen)
            screen->updateListOnApprequestSuccess(batch.batchIds);
        // Moves on by the size of the batch and not by the number of recipients, so friends left
        // out of this request are not offered again. A failed batch starts no further one.
        sendFacebookGiftInvite(batch.message, batch.friendIds,
                               batch.startIndex + static_cast<int>(batch.batchIds.size()), batch.sendToServer);
    } else {
        showMessageAtScene("Gift Not Sent.");
    }
    if (screen)
        screen->giftRequestPending = false;
}

void AppCore::sendInviteList(const Texts& ids) {
    showDialog("Loading");
    // The picture is left empty when the own entry is missing, and the request still goes out.
    const std::string picture = getMineInfo() ? getMineInfo()->getImageLink() : "";
    sendRequest(Request(&SendGiftsTask::sendInviteeList, gameService(), ids, picture)
                    .Then(onReply(this, &AppCore::OnSendGiftsSuccess, &AppCore::OnSendGiftsError)));
}

void AppCore::OnSendGiftsSuccess(const SendGiftsStruct& reply) {
    removeProgressDialogs();
    // Each friend the server confirms gets a wait of his own, as long as the reply says.
    for (const SendGiftPlayerDetailsStruct& player : reply.players)
        startCoolDown(friendGiftTimeKey(after(player.friend_id, "_")), player.cooldown_time);
    // The screen can exist before its table does, so both are checked.
    if (SendReceiveGiftsLayer* screen = getSendRecieveGiftLayer(); screen && screen->getTableView())
        screen->refreshTableView();
}

void AppCore::OnSendGiftsError(const SendGiftsStruct& reply) {
    removeProgressDialogs();
    showTimedError(reply.error, kBriefSeconds);
}

// Works on a copy and puts the social prefix in front of each id, which the reply handlers take
// off again.
AppCore::Texts AppCore::appendFbinId(const Texts& ids) {
    Texts prefixed = ids;
    for (std::string& id : prefixed)
        id.insert(0, kSocialPrefix);
    return prefixed;
}
