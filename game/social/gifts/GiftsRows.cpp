// The rows of both tabs of the gifts screen.
#include "base/Text.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHelper.h"
#include "social/gifts/GiftsParts.h"
#include "ui/kit/ListCell.h"

using namespace engine;
using namespace gifts;

namespace {

// Supplies the table with rows for whichever tab is open and handles touches on the friend rows.
// _sendSelected decides between _friends and _received, for the count, the row height and the
// content alike, so the table has to be reloaded when the tab changes. Both kinds of row start
// from createRow and addAvatar and then get either a check box or countdown, or an accept button
// or receipt. Tags set while a row is built are how later code finds its parts again.
constexpr int kFriendRowsInSight = 5;
constexpr int kGiftRowsInSight = 4;
constexpr const char* kRowPicture = "kwm_gifts_cellbg.png";

/// Shares of the row's width.
constexpr float kNameLeft = 0.165f;
constexpr float kNameWidth = 0.67f;
constexpr float kDetailsLeft = 0.19f;
constexpr float kCountdownWidth = 0.3f;

constexpr float kRightGap = 10;
constexpr float kAcceptPadding = 5;
constexpr int kLongestTitle = 16;
constexpr Color kCountColor{83, 72, 72};
constexpr float kCheckScale = 0.85f;
constexpr float kCheckPopScale = 1.15f;
constexpr float kCheckPopSeconds = 0.1f;

/// A countdown redraws itself once it shows ten minutes or less.
constexpr double kLiveCountdownSeconds = 11 * 60;
// Shorter than a minute, so a change of the shown minute appears at most about 25 seconds late.
constexpr float kRedrawSeconds = 25;

struct AvatarScales {
    float picture;
    float clip;
    float ring;
};

constexpr AvatarScales kFriendAvatar{0.75f, 0.75f, 1};
constexpr AvatarScales kGiftAvatar{0.9f, 1, 1.25f};

const char* checkPicture(bool selected) {
    return selected ? kCheckedPicture : "kwm_gifts_check_box.png";
}

void addAvatar(Node* row, const std::string& socialId, const AvatarScales& scales) {
    const Vec2 place = row->pointAt(0.085, 0.5);
    Sprite* picture = core().getSpriteForIdForGifts(socialId);
    // A friend without a picture gets the stock one.
    row->add(ClippingNode::create(Sprite::create("innerOpaqueClipper.png"), 0.5f), {.at = place, .scale = scales.clip})
        ->add(picture ? picture : Sprite::create("player_male.png"), {.scale = scales.picture});
    // Added after the picture so that it is drawn over the picture's edge.
    row->add(Sprite::create("white_circle.png"), {.at = place, .scale = scales.ring});
}

Node* createRow(const char* picture, Size cell, const std::string& name) {
    Node* row = NineSlice::create(picture, cell.scaled(0.95, 0.9));
    // tableCellTouched reaches the check box through this tag.
    row->setTag(kRowTag);
    // Capitals are wider, so they come before the cut.
    const std::string shown = AppCore::getTrimmedStringToFitIn(base::toDisplayUpper(name), kNameWidth * row->getWidth(),
                                                               font::kBold, kTextSize);
    row->add(Label::create(shown, font::kBold, kTextSize),
             {.at = row->pointAt(kNameLeft, 0.5), .anchor = anchor::kLeft, .z = 1, .tag = kNameTag});
    return row;
}

// The text may break inside a word, so a long unbroken one still keeps to the width.
void addDetails(Node* row, const std::string& text, Color color, float y, float width) {
    row->add(Label::create(text, {.font = font::kBold,
                                  .size = kSmallTextSize,
                                  .color = color,
                                  .width = width * row->getWidth(),
                                  .breakAnywhere = true}),
             {.at = row->pointAt(kDetailsLeft, y), .anchor = anchor::kLeft, .tag = kDetailsTag});
}

void addCountBadge(Node* button, int count) {
    auto* badge = button->add(Sprite::create("circle.png"), {.at = button->pointAt(1, 1)});
    badge->add(Label::create(std::to_string(count), font::kBold, kSmallTextSize, kCountColor),
               {.at = badge->getCenter()});
}

/// The text is the server's, so it must never be used as a format.
std::string receiptOf(const ReceivedGiftsStruct& gift) {
    constexpr std::string_view kAmountMark = "%s";
    std::string text = gift.details;
    // Only the first mark is filled in: "You got %s chips" with the amount "5000" shows the
    // formatted 5000 in its place. Without an amount the text stays as it came.
    if (const std::size_t mark = text.find(kAmountMark); mark != std::string::npos && !gift.amount.empty())
        text.replace(
            mark, kAmountMark.size(),
            ulmek::DeviceHelper::getInstance()->getCurrencyInFormat(base::numberOrZero<long long>(gift.amount)));
    return text;
}

} // namespace

int SendReceiveGiftsLayer::numberOfCellsInTableView(TableView*) {
    if (_sendSelected)
        return static_cast<int>(_friends.size());
    // No list yet means no rows.
    return _received ? static_cast<int>(_received->size()) : 0;
}

Size SendReceiveGiftsLayer::tableCellSizeForIndex(TableView* table, int) {
    // A table 400 high gives friend rows of 80 and gift rows of 100.
    return {table->getWidth(), table->getHeight() / (_sendSelected ? kFriendRowsInSight : kGiftRowsInSight)};
}

TableViewCell* SendReceiveGiftsLayer::tableCellAtIndex(TableView* table, int index) {
    // Keeps an index past the end from reaching the unchecked list accesses in createFriendRow and
    // createGiftRow.
    if (index >= numberOfCellsInTableView(table))
        return nullptr;
    const Size size = tableCellSizeForIndex(table, index);
    return cellShowing(table, _sendSelected ? createFriendRow(index, size) : createGiftRow(index, size), size);
}

Node* SendReceiveGiftsLayer::createFriendRow(int index, Size cell) {
    GiftFriend& entry = _friends[index];
    // The cool-down is read again for each drawing, because it may have ended since the list was
    // built. Redrawing the cell is then enough to swap the countdown for a check box, though the
    // friend keeps the same place in the list.
    const double nextGift = nextGiftTime(entry.getFbId());
    entry.setIsAlreadyGifted(nextGift != 0);

    Node* row =
        createRow(entry.getIsAlreadyGifted() ? "kwm_gifts_cellbg_disable.png" : kRowPicture, cell, entry.name());
    addAvatar(row, entry.getFbId(), kFriendAvatar);
    if (entry.getIsAlreadyGifted()) {
        addCountdown(row, index, nextGift);
    } else {
        row->add(Sprite::create(checkPicture(entry.getIsSelected())),
                 {.at = row->pointAt(0.9, 0.5), .scale = kCheckScale, .tag = kCheckTag});
        // This friend may have become giftable just now, which changes the counts behind the
        // select-all tick and the send button.
        setSelectAllStatus();
    }
    return row;
}

void SendReceiveGiftsLayer::addCountdown(Node* row, int index, double nextGift) {
    auto* holder =
        row->add(NineSlice::create("kwm_gifts_time_holder.png", row->getContentSize().scaled(kCountdownWidth, 0.625)),
                 {.at = row->pointAt(1, 0.5) - Vec2(kRightGap, 0), .anchor = anchor::kRight});
    holder->add(Label::create("SEND NEXT GIFT IN", font::kBold, kSmallTextSize), {.at = holder->pointAt(0.5, 0.75)});
    holder->add(Label::create(AppCore::getTimeDifferenceIn24HourFormat(nextGift, now()) + " HOURS", font::kBold,
                              kSmallTextSize),
                {.at = holder->pointAt(0.5, 0.275)});

    // A long name wraps rather than run under the countdown.
    auto* name = row->getChildByTag<Label>(kNameTag);
    // The name gets what is left beside the countdown, less two gaps: in a row 400 wide that is
    // 0.535 * 400 - 20 = 194.
    name->setDimensions((1 - kCountdownWidth - kNameLeft) * row->getWidth() - 2 * kRightGap, 0.6f * row->getHeight());
    name->setAlignment(Align::Left, VAlign::Center);
    name->setShrinkToFit(true);

    // The redraw builds the row anew and so comes back here, which keeps the countdown going in
    // steps of 25 seconds. The chain stops when the cool-down is over and the row gets a check
    // box.
    if (nextGift - now() < kLiveCountdownSeconds)
        row->runAfter(kRedrawSeconds, [this, index] {
            // On the other tab the same index would mean a gift, not this friend.
            if (_sendSelected)
                _table->updateCellAtIndex(index);
        });
}

Node* SendReceiveGiftsLayer::createGiftRow(int index, Size cell) {
    const ReceivedGiftsStruct& gift = (*_received)[index];
    // The title is cut twice, by kLongestTitle here and by the row's width in createRow.
    Node* row = createRow(kRowPicture, cell, GameHelper::getTrimmedStringWithRange(gift.title, kLongestTitle));
    addAvatar(row, gift.friendid, kGiftAvatar);
    Node* name = row->getChildByTag(kNameTag);
    // Moved up to make room for the details below it.
    name->setPosition(row->pointAt(kNameLeft, 0.725));

    if (gift.accepted) {
        // The receipt takes the name's place and more of the width, since there is no button
        // beside it.
        name->setVisible(false);
        addDetails(row, receiptOf(gift), color::kWhite, 0.6f, 0.8f);
    } else {
        MenuItem* button = addAcceptButton(row, index);
        // A single gift gets no badge.
        if (gift.count > 1)
            addCountBadge(button, gift.count);
        addDetails(row, gift.details, color::kYellow, 0.4f, 0.475f);
    }
    return row;
}

MenuItem* SendReceiveGiftsLayer::addAcceptButton(Node* row, int index) {
    Node* face = getSpriteWithText(base::toDisplayUpper((*_received)[index].buttontitle), kGreenButtonPicture);
    // The width follows the caption, which is the server's text and can be of any length.
    restyled(face, {captionOf(face)->getWidth() + kAcceptPadding, 0.4f * row->getHeight()});
    return row->add(Menu::create(), {.tag = kAcceptMenuTag})
        ->add(MenuItem::create(face, [this](Node* sender) { acceptButtonCallback(sender); }),
              {.at = row->pointAt(1, 0.5) - Vec2(kRightGap + face->getWidth() / 2, 0), .tag = index});
}

void SendReceiveGiftsLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    // Gift rows don't react to touches themselves, only their buttons do.
    if (!_sendSelected || isAnimationRunning() || cell->getIndex() >= std::ssize(_friends))
        return;
    GiftFriend& entry = _friends[cell->getIndex()];
    if (entry.getIsAlreadyGifted())
        return;

    entry.setIsSelected(!entry.getIsSelected());
    // The id list has to follow the flag, because a rebuild of the friend list restores the flags
    // from it.
    if (entry.getIsSelected())
        _selectedIds.push_back(entry.getFbId());
    else
        removeFromSelected(entry.getFbId());
    setSelectAllStatus();

    // Only the check box changes, so the table isn't reloaded and the pop can play. The row may
    // hold no check box, hence the test.
    if (auto* check = cell->getChildByTag(kRowTag)->getChildByTag<Sprite>(kCheckTag)) {
        check->setPicture(checkPicture(entry.getIsSelected()));
        if (entry.getIsSelected())
            check->runAction(act::sequence(act::scaleTo(kCheckPopSeconds, kCheckPopScale),
                                           act::scaleTo(kCheckPopSeconds, kCheckScale)));
    }
}
