// Accepting gifts, one or all. One that is to be returned goes through the social network before the server hears of
// it.
#include "sdk/social/FacebookHandler.h"
#include "social/gifts/GiftsParts.h"

#include <algorithm>

using namespace engine;
using namespace gifts;

namespace {

// Takes a gift from the press of a button to the accepted row. A plain gift goes straight to the
// server through requestAcceptance, while one to be returned first goes out as a social network
// invitation, and its callback asks the server afterwards. The server's reply ends in
// updateListOnAcceptActionSuccess, which marks the gifts in _received and refreshes the button and
// heading. giftRequestPending is set by a press and refuses further presses until a path clears
// it, so each early exit after a press has to clear it too.
constexpr const char* kAccept = "accept";
constexpr const char* kAcceptAndSend = "accept_and_send";
constexpr const char* kListName = "friends";

constexpr float kPressStepSeconds = 0.1f;
// Longer than the four press steps, 0.4 seconds in all, so the button has come to rest before the
// gift is handled.
constexpr float kPressSeconds = 0.5f;

// Turns "fb_77" into "77" and leaves "77" as it is.
std::string shortId(const std::string& friendId) {
    const std::size_t prefix = friendId.find(kSocialPrefix);
    return prefix == std::string::npos ? friendId : friendId.substr(prefix + kSocialPrefix.size());
}

// An id that already starts with the prefix is returned unchanged, so it never gets two.
std::string prefixedId(const std::string& friendId) {
    return friendId.starts_with(kSocialPrefix) ? friendId : std::string(kSocialPrefix) + friendId;
}

// The message id matters most here, as the reply is matched to the list by it.
SendGiftPlayerDetailsStruct actionOn(const ReceivedGiftsStruct& gift, std::string friendId) {
    SendGiftPlayerDetailsStruct action;
    action.friend_id = std::move(friendId);
    action.messageid = gift.messageId;
    action.actiontype = gift.buttontype;
    return action;
}

/// Tells the player when it wasn't.
bool checkDelivered(const Invite& invite) {
    // A message counts as a failure even when recipients are named, and so does an empty list of
    // recipients.
    const bool delivered = invite.message.empty() && !invite.recipientIds.empty();
    if (!delivered)
        core().showMessageAtScene("Gift Not Sent.");
    return delivered;
}

} // namespace

void SendReceiveGiftsLayer::refreshReceivedGiftList() {
    _received = core().getReceivedGiftsList();
    showNoFriendsToInviteUI(_received->empty());
    _table->reloadData();
    changeAcceptAndSendAllButtonStatus();
}

void SendReceiveGiftsLayer::changeAcceptAndSendAllButtonStatus() {
    // Accepted gifts have an empty button type and count as plain ones, so the caption changes
    // once no open gift is left to return. No list at all gives the short caption too.
    const bool onlyAccept = !_received || checkIfAllAcceptButton(*_received);
    captionOf(_buttons.acceptAll->getNormalImage())->setString(onlyAccept ? "ACCEPT ALL" : kAcceptAndSendAllCaption);
}

bool SendReceiveGiftsLayer::checkIfAllAcceptButton(const Gifts& gifts) {
    return std::ranges::all_of(
        gifts, [](const ReceivedGiftsStruct& gift) { return gift.buttontype.empty() || gift.buttontype == kAccept; });
}

int SendReceiveGiftsLayer::getPendingRequestsCount() const {
    return _received ? static_cast<int>(std::ranges::count(*_received, false, &ReceivedGiftsStruct::accepted)) : 0;
}

void SendReceiveGiftsLayer::acceptButtonCallback(Node* button) {
    if (isAnimationRunning() || !button || giftRequestPending)
        return;
    giftRequestPending = true;
    // The button's parent is its menu and the menu's parent is the row, as addAcceptButton builds
    // them. Another nesting there would pick the wrong node here.
    _effects.acceptedRow = button->getParent()->getParent();
    button->runAction(act::sequence(act::scaleTo(kPressStepSeconds, 1.1f), act::scaleTo(kPressStepSeconds, 1),
                                    act::scaleTo(kPressStepSeconds, 1.05f), act::scaleTo(kPressStepSeconds, 1)));
    // The index is copied now, so the delayed call doesn't need the button.
    runAfter(kPressSeconds, [this, index = button->getTag()] { acceptGift(index); });
}

void SendReceiveGiftsLayer::acceptGift(int index) {
    // The list may have been replaced during the delay, so the index is checked again and the next
    // press is let through.
    if (!_received || index >= std::ssize(*_received)) {
        giftRequestPending = false;
        return;
    }
    const ReceivedGiftsStruct& gift = (*_received)[index];
    // The network gets the short id, while the action keeps the id as the list has it.
    if (gift.buttontype == kAcceptAndSend)
        core().InviteFriendOnFacebook(giftMessage(), {shortId(gift.friendid)}, actionOn(gift, gift.friendid));
    else
        requestAcceptance({actionOn(gift, gift.friendid)});
}

void SendReceiveGiftsLayer::requestAcceptance(const GiftActions& actions) {
    core().acceptGiftButtonAction(kListName, actions);
    core().showDialog("Loading");
    giftRequestPending = false;
}

void SendReceiveGiftsLayer::onInviteFriendOnFacebookCallback(const Invite& invite,
                                                             const SendGiftPlayerDetailsStruct& gift) {
    giftRequestPending = false;
    if (!checkDelivered(invite))
        return;
    SendGiftPlayerDetailsStruct action = gift;
    action.friend_id = prefixedId(gift.friend_id);
    core().acceptGiftButtonAction(kListName, {action});
}

void SendReceiveGiftsLayer::acceptAndSendAllButtonCallback(Node* button) {
    if (!button || isAnimationRunning() || giftRequestPending)
        return;
    giftRequestPending = true;

    std::vector<std::string> recipients;
    GiftActions plainGifts;
    // A missing list is treated as an empty one.
    for (const ReceivedGiftsStruct& gift : _received.value_or(Gifts())) {
        if (gift.accepted)
            continue;
        if (gift.buttontype == kAcceptAndSend)
            recipients.push_back(shortId(gift.friendid));
        else
            plainGifts.push_back(actionOn(gift, shortId(gift.friendid)));
    }
    if (recipients.empty())
        requestAcceptance(plainGifts);
    else
        core().InviteFriendsOnFacebook("Join with me this awesome ZIRN game", recipients, plainGifts);
}

void SendReceiveGiftsLayer::onInviteFriendsOnFacebookCallback(const Invite& invite, const GiftActions& plainGifts) {
    giftRequestPending = false;
    // A failed delivery ends here for the plain gifts as well.
    if (!checkDelivered(invite))
        return;

    GiftActions actions = plainGifts;
    // A copy, because matched gifts are erased from it while the displayed list must stay whole.
    Gifts open = _received.value_or(Gifts());
    // Only gifts whose sender is among the recipients reported back are accepted; the others stay
    // open.
    for (const std::string& recipient : invite.recipientIds) {
        const auto gift = std::ranges::find_if(open, [&](const ReceivedGiftsStruct& candidate) {
            return !candidate.accepted && candidate.buttontype == kAcceptAndSend &&
                   shortId(candidate.friendid) == recipient;
        });
        if (gift == open.end())
            continue;
        actions.push_back(actionOn(*gift, prefixedId(gift->friendid)));
        // A friend who sent two gifts is among the recipients twice.
        open.erase(gift);
    }
    requestAcceptance(actions);
}

void SendReceiveGiftsLayer::updateListOnAcceptActionSuccess(const SendGiftsStruct& reply) {
    giftRequestPending = false;
    if (!_received)
        return;
    for (const SendGiftPlayerDetailsStruct& player : reply.players) {
        const auto gift = std::ranges::find(*_received, player.messageid, &ReceivedGiftsStruct::messageId);
        if (gift == _received->end())
            continue;
        gift->accepted = true;
        // The reply's message replaces the gift's text and becomes the receipt that receiptOf
        // fills with the amount.
        gift->details = player.message;
        gift->amount = player.amount;
        // With the type empty, checkIfAllAcceptButton no longer sees a gift to return.
        gift->buttontype.clear();
        gift->buttontitle.clear();
    }
    changeAcceptAndSendAllButtonStatus();
    // The player may have changed tabs while the request was under way.
    if (!_sendSelected)
        updateAllButtonAndHeading();
    playAcceptAnimation();
}

void SendReceiveGiftsLayer::updateAllButtonAndHeading() {
    const bool anyOpen = getPendingRequestsCount() > 0;
    // The button and heading already suit open gifts, so they are left alone.
    if (anyOpen && _buttons.acceptAll->isVisible())
        return;
    _buttons.acceptAll->setVisible(anyOpen);
    _panel.heading->setString(textOr(_texts.receive_heading_text, anyOpen ? kOncePerDayHeading : kInviteHeading));
    placeHeading(false);
}
