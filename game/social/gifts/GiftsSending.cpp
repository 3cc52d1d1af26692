// The SEND button. A gift goes through the social network first, and to the server once that has delivered it.
#include "sdk/device/GameHelper.h"
#include "social/gifts/GiftsParts.h"

#include <algorithm>

using namespace gifts;

namespace {

constexpr float kCelebrationDelay = 0.4f;

} // namespace

std::string SendReceiveGiftsLayer::giftMessage() const {
    return textOr(_texts.fb_display_message, "Here's a gift for you ! Claim Now");
}

void SendReceiveGiftsLayer::sendItemCallback() {
    if (isAnimationRunning() || _friends.empty() || giftRequestPending)
        return;
    if (getNumberOfSelectedFriends() == 0)
        return core().showMessageAtScene("Select some friends!");

    // Set after the check for an empty selection, since that return would otherwise leave the mark
    // on and block later sends. updateListOnApprequestSuccess() takes it off.
    giftRequestPending = true;
    _selectedIds.clear();
    for (const GiftFriend& entry : _friends) {
        if (!entry.getIsSelected())
            continue;
        // This refers to the new entry of the list, so cutting the prefix changes the id that is
        // sent and not the friend's own.
        std::string& id = _selectedIds.emplace_back(entry.getFbId());
        if (id.starts_with(kSocialPrefix))
            GameHelper::replace(id, kSocialPrefix, "");
    }
    // A copy, since the answer empties the list.
    core().sendFacebookGiftInvite(giftMessage(), std::vector(_selectedIds), 0, true);
}

void SendReceiveGiftsLayer::updateListOnApprequestSuccess(const std::vector<std::string>& ids) {
    _selectedIds.clear();
    giftRequestPending = false;
    for (GiftFriend& entry : _friends) {
        entry.setIsSelected(false);
        if (std::ranges::find(ids, entry.getFbId()) != ids.end())
            entry.setIsAlreadyGifted(true);
    }
    // Marking and moving change `_friends`, so they come before the reload. The row count is read
    // after it, when it fits the new list.
    moveGiftedFriendsBack();

    _table->reloadData();
    if (_table->getRowCount() == 0)
        showNoFriendsToInviteUI(true);
    disableButtonsIfNoFriendForGift();
    runAfter(kCelebrationDelay, [this] { playGiftSendSuccessAnimation(kCelebrationDelay); });
}

void SendReceiveGiftsLayer::refreshTableView() {
    _table->reloadData();
    setSelectAllStatus();
}
