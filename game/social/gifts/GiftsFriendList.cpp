// The friends of the gifts screen's send tab: who is listed, who may get a gift, and who is selected.
#include "log/Log.h"
#include "social/gifts/GiftsParts.h"
#include "talk/CFriendStore.h"
#include "talk/CMainApp.h"

#include <algorithm>

using namespace engine;
using namespace gifts;

// Builds the send tab's friend list from the friend store and keeps the stored selection, the
// rows' flags and the buttons in step. A rebuild replaces _friends, while the ids in _selectedIds
// outlive it and give back each listed row's selection. Friends with a running cool-down lose
// their selection and move behind the others. Only then are the select-all state and the buttons
// worked out, because they are counted from the finished rows. On the receive tab the rebuild
// returns at once and leaves the old list.
void SendReceiveGiftsLayer::initFriendListWithText(const std::string& text) {
    if (!_sendSelected)
        return;
    _friends.clear();
    for (const CFriend* entry : g_mainApp->GetFriendStore()->GetFriendListContainingString(text))
        if (entry->isGameFriend() && !core().isMe(entry->GetJid().bare().Str()))
            _friends.emplace_back(entry, entry->GetFriendId());

    for (GiftFriend& entry : _friends) {
        entry.setIsAlreadyGifted(getIsFriendGifted(entry.getFbId()));
        if (entry.getIsAlreadyGifted())
            removeFromSelected(entry.getFbId());
        entry.setIsSelected(!entry.getIsAlreadyGifted() && findIfIsInSelected(entry.getFbId()));
    }
    // _allSelected still describes the list before this rebuild, since setSelectAllStatus
    // recomputes it further down. With it on, friends new to the list become selected too, but not
    // while the search is being edited.
    if (_allSelected && !_search.editing)
        selectEveryGiftableFriend();

    moveGiftedFriendsBack();
    setSelectAllStatus();
    disableButtonsIfNoFriendForGift();
    logSelection();
}

// On the receive tab only the reload has an effect.
void SendReceiveGiftsLayer::refreshFriendsList() {
    initFriendListWithText(_search.text);
    _table->reloadData();
}

// Giftable friends keep their order, but gifted ones may not: with G for gifted, G1 a G2 b becomes
// a b G2 G1.
void SendReceiveGiftsLayer::moveGiftedFriendsBack() {
    auto front = _friends.begin();
    for (auto entry = _friends.begin(); entry != _friends.end(); ++entry)
        if (!entry->getIsAlreadyGifted())
            std::iter_swap(entry, front++);
}

void SendReceiveGiftsLayer::logSelection() const {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, "SendReceiveGiftsLayer",
                                        "size of selected is %d and size of total friends is %d",
                                        static_cast<int>(_selectedIds.size()), static_cast<int>(_friends.size()));
}

bool SendReceiveGiftsLayer::getIsFriendGifted(const std::string& socialId) const {
    return nextGiftTime(socialId) != 0;
}

bool SendReceiveGiftsLayer::findIfIsInSelected(const std::string& socialId) const {
    return std::ranges::find(_selectedIds, socialId) != _selectedIds.end();
}

// An id that isn't selected is ignored.
void SendReceiveGiftsLayer::removeFromSelected(const std::string& socialId) {
    if (const auto found = std::ranges::find(_selectedIds, socialId); found != _selectedIds.end())
        _selectedIds.erase(found);
}

int SendReceiveGiftsLayer::getNumberOfGiftedFriends() const {
    return static_cast<int>(std::ranges::count_if(_friends, &GiftFriend::getIsAlreadyGifted));
}

int SendReceiveGiftsLayer::getNumberOfSelectedFriends() const {
    return static_cast<int>(std::ranges::count_if(_friends, &GiftFriend::getIsSelected));
}

void SendReceiveGiftsLayer::checkIfAllToGiftFriendsSelected() {
    // A row passes when exactly one of the two flags is set, so a friend who is both gifted and
    // selected fails it.
    _allSelected = std::ranges::all_of(
        _friends, [](const GiftFriend& entry) { return entry.getIsAlreadyGifted() != entry.getIsSelected(); });
}

void SendReceiveGiftsLayer::selectEveryGiftableFriend() {
    // Ids of friends outside the current list are dropped as well.
    _selectedIds.clear();
    for (GiftFriend& entry : _friends) {
        entry.setIsSelected(!entry.getIsAlreadyGifted());
        if (entry.getIsSelected())
            _selectedIds.push_back(entry.getFbId());
    }
}

void SendReceiveGiftsLayer::selectAllPressed() {
    if (isAnimationRunning())
        return;
    selectAllPressedAction();
    // This recomputes _allSelected from the rows and only then redraws the tick.
    setSelectAllStatus();
}

void SendReceiveGiftsLayer::selectAllPressedAction() {
    if (isAnimationRunning())
        return;
    _allSelected = !_allSelected;
    if (_allSelected) {
        selectEveryGiftableFriend();
    } else {
        _selectedIds.clear();
        for (GiftFriend& entry : _friends)
            entry.setIsSelected(false);
    }
    _table->reloadData();
}

void SendReceiveGiftsLayer::setSelectAllStatus() {
    disableButtonsIfNoFriendForGift();
    // With no giftable friend, or no friend at all, the check below would hold trivially and turn
    // _allSelected on, so the old state is kept.
    if (getNumberOfGiftedFriends() == std::ssize(_friends))
        return;
    checkIfAllToGiftFriendsSelected();
    selectAllButtonStateChange(_allSelected);
}

void SendReceiveGiftsLayer::selectAllButtonStateChange(bool on) {
    const Node* face = _buttons.selectAll->getNormalImage();
    face->getChildByTag(kCheckTag)->setVisible(on);
    face->getChildByTag(kEmptyBoxTag)->setVisible(!on);
}

void SendReceiveGiftsLayer::disableButtonsIfNoFriendForGift() {
    // Without this, a call made on the receive tab could bring up the send tab's buttons there.
    if (!_sendSelected)
        return;
    const bool anyGiftable = getNumberOfGiftedFriends() < std::ssize(_friends);
    _buttons.send->setVisible(anyGiftable);
    _buttons.selectAllBox->setVisible(anyGiftable);
    _buttons.disabledSend->setVisible(!anyGiftable);
}
