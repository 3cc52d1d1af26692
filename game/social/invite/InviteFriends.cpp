// The friends that the invite screen lists, and their rows.
#include "app/AppCore.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "sdk/device/GameHelper.h"
#include "social/invite/InviteLayer.h"
#include "talk/CFriendStore.h"
#include "talk/CMainApp.h"
#include "ui/kit/CustomTableViewCell.h"
#include "ui/kit/DownloadedSprite.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Mask.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

enum Tag {
    kSelectedMarkTag = 101,
    kStatusMarkTag = 102,
    // The mask and the row's menu share a number but not a parent: the mask sits in a friend's
    // item, the menu in the cell.
    kMaskTag = 509,
    kRowMenuTag = 509,
    kGoButtonTag = 650,
    kGoMenuTag = 651,
    kKindIconTag = 1510,
};

constexpr int kMarkZ = 1000;
// One above the marks, so the icon is drawn over them.
constexpr int kKindIconZ = 1001;

constexpr int kFriendsPerRow = 4;
constexpr int kRowHeight = 140;
constexpr int kSlotWidth = 140;
constexpr int kFirstSlotX = 69;
constexpr int kMaskRadius = 47;
constexpr float kPictureSize = 100;
constexpr int kLongestName = 8;

AppCore& core() {
    return *AppCore::getDelegate();
}

} // namespace

// Rebuilds `_friends` with copies of the entries that belong to the tab: game friends for
// CHALLENGE_LIST, the others for the invite tab. An empty `source` stands for the store's whole
// list unless `keepEmpty` is set. A search sets it, so that finding nobody doesn't bring everybody
// back.
void InviteLayer::filterFriendListFor(std::vector<CFriend*> source, LIST_TYPE type, bool keepEmpty) {
    const CFriendStore* store = g_mainApp->GetFriendStore();
    if (source.empty() && !keepEmpty)
        source = store->GetFriendList();
    const CFriend* me = core().getMineInfo();
    const CFriend* ownEntry = me ? store->GetFriend(me->GetFriendId()) : nullptr;

    _friends.clear();
    std::set<std::string> jids;
    for (const CFriend* entry : source) {
        if (entry->isGameFriend() != (type == CHALLENGE_LIST))
            continue;
        // Friends without a game account have no JID, which doesn't make them one person.
        const bool repeated = entry->isGameFriend() && !jids.insert(entry->GetJid().Str()).second;
        // A repeated JID is dropped just when the later entry has no picture link. If two entries
        // share a JID and the second has a link, both stay.
        if (entry != ownEntry && !(repeated && entry->getImageLink().empty()))
            _friends.push_back(*entry);
    }
}

void InviteLayer::initFriendListWithText(const std::string& text) {
    std::vector<CFriend*> found = g_mainApp->GetFriendStore()->GetFriendListContainingString(text);
    // The own entry is matched by bare JID here, so a differing resource part doesn't keep it in
    // the list.
    if (const CFriend* me = core().getMineInfo())
        std::erase_if(found, [me](const CFriend* entry) { return entry->GetJid().sameBare(me->GetJid()); });
    filterFriendListFor(std::move(found), _currentTab, true);
    _table->reloadData();
    _table->jumpToTop();
}

// The key must be of the kind that the open tab uses: the JID on the challenge tab, the friend id
// on the invite tab. createFriendItem() makes the same choice.
bool InviteLayer::checkIfSelected(const std::string& key) const {
    return std::ranges::count(_currentTab == CHALLENGE_LIST ? _challengeSelection : _inviteSelection, key) > 0;
}

void InviteLayer::clearAllPreviouslySelected() {
    _challengeSelection.clear();
    cancelDownloads();
}

// Works on the challenge selection whichever tab is open. The table is reloaded even if the key
// isn't found, which draws the marks anew.
void InviteLayer::removeSelectedFromVector(const std::string& key) {
    if (const auto found = std::ranges::find(_challengeSelection, key); found != _challengeSelection.end())
        _challengeSelection.erase(found);
    _table->reloadData();

    const Node* menu = _panel->getChildByTag(kGoMenuTag);
    // The menu may not be there yet, so both lookups are tested before the button is disabled.
    if (auto* go = menu ? menu->getChildByTag<MenuItem>(kGoButtonTag) : nullptr; go && _challengeSelection.empty())
        go->setEnabled(false);
}

// The centre of a slot within its row: slots 0 to 3 give x = 69, 209, 349 and 489, with y = 70.
Vec2 InviteLayer::getposForIndex(int slot) {
    return {kSlotWidth * (slot % kFriendsPerRow) + kFirstSlotX, kRowHeight / 2};
}

// Five friends give 5 / 4 + 1 = 2 rows. Eight give three, the last without items, and an empty
// list gives one such row. tableCellAtIndex() checks each index against the list, so slots past
// its end stay blank.
int InviteLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(_friends.size()) / kFriendsPerRow + 1;
}

Size InviteLayer::tableCellSizeForIndex(TableView*, int) {
    return {kPanelWidth, kRowHeight};
}

TableViewCell* InviteLayer::tableCellAtIndex(TableView* table, int row) {
    table->dequeueCell(); // Lets a spare row go, with its pictures.
    auto* cell = CustomTableViewCell::create();
    Menu* menu = cell->add(Menu::create(), {.tag = kRowMenuTag});
    menu->setContentSize(tableCellSizeForIndex(table, row));
    for (int slot = 0; slot < kFriendsPerRow; ++slot)
        if (const int index = row * kFriendsPerRow + slot; index < std::ssize(_friends))
            menu->add(createFriendItem(index), {.at = getposForIndex(slot), .tag = slot});
    return cell;
}

MenuItem* InviteLayer::createFriendItem(int index) {
    const CFriend& entry = _friends[index];
    const bool challenge = _currentTab == CHALLENGE_LIST;
    // The handler keeps the index and not the friend, so the table has to be reloaded whenever
    // `_friends` is rebuilt. Otherwise a tap would select whoever has moved to that place.
    auto* item = MenuItem::create("invite_overlay.png", [this, index](Node* sender) { friendSelected(sender, index); });
    const Vec2 center = item->getCenter();

    item->add(Sprite::create(entry.isOnline() ? "invite_online.png" : "invite_offline.png"),
              {.at = center, .z = kMarkZ, .tag = kStatusMarkTag})
        ->setVisible(challenge);
    item->add(Sprite::create("inviteplayerbg.png"), {.at = center, .z = kMarkZ, .tag = kSelectedMarkTag})
        ->setVisible(checkIfSelected(challenge ? entry.GetJid().Str() : entry.GetFriendId()));

    const std::string name =
        GameHelper::getTrimmedStringWithRange(base::toDisplayUpper(entry.GetFriendName()), kLongestName);
    item->add(Label::create(name, font::kRegular, 18, color::kBlack), {.at = {center.x, -8}});

    loadPicture(entry, item->add(::Mask::getInstance()->getCircularMask(kMaskRadius), {.at = center, .tag = kMaskTag}));
    // The icon's lower left corner goes to the corner of the square around the round mask, 47 left
    // of the centre and 47 below it.
    item->add(Sprite::create(challenge ? "party_gamefriend_icon.png" : "party_fb_icon.png"),
              {.at = center - Vec2(kMaskRadius, kMaskRadius),
               .anchor = anchor::kBottomLeft,
               .z = kKindIconZ,
               .tag = kKindIconTag});
    return item;
}

// The entry's own link comes first, and the address made from the friend id fills in for an empty
// one. The answer can arrive after the row has gone, and the callback holds `mask` as a bare
// pointer, so it is wrapped by guarded() together with that node.
void InviteLayer::loadPicture(const CFriend& entry, Node* mask) {
    const std::string url =
        entry.getImageLink().empty() ? core().getFacebookURLForID(entry.GetFriendId()) : entry.getImageLink();
    const auto arrived = [mask](const ulmek::UResponse* response) {
        GameHelper::printCrashlyticsLog("InviteLayer::tableCellAtIndex");
        if (Sprite* picture = downloadedSprite(response))
            mask->add(fittedInto(kPictureSize, picture));
    };
    // Numbers of zero or less are not kept, so cancelDownloads() passes on positive ones.
    if (const int request = AppCore::downloadImage(url, guarded(mask, arrived)); request > 0)
        _pendingDownloads.push_back(request);
}

void InviteLayer::cancelDownloads() {
    // The list is emptied before the loop starts, so a second call finds nothing to cancel.
    for (const int request : std::exchange(_pendingDownloads, {}))
        AppCore::canceldownloadImageCallback(request);
}
