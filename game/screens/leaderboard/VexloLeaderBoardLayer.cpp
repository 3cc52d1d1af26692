/*
 * Draws the leaderboard as a full layer: a title, the player's own row fixed on top, and a
 * scrolling table of the others below it. Entry 0 of the list is the player's own, so the table
 * starts at entry 1 and the two index ranges are one apart. Both kinds of row are built by
 * fillCell. Closing goes through LayerManger, which is told again in onExit once the layer leaves
 * the scene.
 */
#include "screens/leaderboard/VexloLeaderBoardLayer.h"

#include "app/AppCore.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/ListCell.h"
#include "ui/kit/Mask.h"

using namespace engine;

namespace {

constexpr int kRowsInSight = 5;
constexpr int kLastMedalRank = 3;
constexpr float kMedalScale = 0.6f;
constexpr float kNameSize = 18;
constexpr float kNumberSize = 30;

constexpr Color kBackgroundColor{39, 27, 93};
constexpr Color kFrameColor{24, 4, 69};
constexpr Color kOwnTextColor{30, 83, 122};
constexpr Color kAvatarRingColor{8, 61, 83};

float safeMargin() {
    return AppCore::getDelegate()->getMaxSafeAreaFromTopAndBelow();
}

void addRank(Node* row, const std::string& rank, Color color) {
    const float middle = row->getHeight() / 2;
    // The text is the server's: only the number read from it may go into a file's name.
    if (const int place = base::numberOrZero(rank); place >= 1 && place <= kLastMedalRank) {
        // The width is scaled to match the drawn medal: one 100 wide is drawn 60 wide and placed
        // at x = 36.
        Sprite* medal = Sprite::create("vexlo_lb_" + std::to_string(place) + ".png");
        row->add(medal, {.at = {0.6f * kMedalScale * medal->getWidth(), middle}, .scale = kMedalScale});
    } else {
        // This label is made just to measure a digit, so the rank's place follows the font and not
        // a fixed number of pixels.
        const float digitWidth = Label::create("1", font::kRegular, kNumberSize)->getWidth();
        row->add(Label::create(rank, font::kBold, kNumberSize, color), {.at = {2.8f * digitWidth, middle}});
    }
}

/// The name over the chips, between `left` and `right`.
void addNameAndChips(Node* row, const VexloLeaderInfo& leader, float left, float right, Color color) {
    const float middle = row->getHeight() / 2;
    auto* name = Label::create(AppCore::getTrimmedStringToFitIn(leader.name, right - left, font::kRegular, kNameSize),
                               font::kRegular, kNameSize, color);
    // The two lines stand clear of the row's middle by a quarter of the name's height each. With a
    // middle of 50 and a name 20 high, the name spans 55 to 75 and the chips start at 45 and go
    // down.
    row->add(name, {.at = {left, middle + 0.75f * name->getHeight()}, .anchor = anchor::kLeft});

    const std::string chips = ulmek::DeviceHelper::getInstance()->getCurrencyInShortFormat(leader.money);
    row->add(Label::create(chips, font::kRegular, kNumberSize, color),
             {.at = {left, middle - name->getHeight() / 4}, .anchor = anchor::kTopLeft});
}

} // namespace

// _cellSize is worked out from _tableSize, so the class must declare _tableSize first. On a view
// 1000 high the table is 750 and a cell 150. Without leader data the list stays empty and the
// layer shows no rows.
VexloLeaderBoardLayer::VexloLeaderBoardLayer()
    : _tableSize(visibleSize().scaled(0.95f, 0.75f)), _cellSize(_tableSize.width, _tableSize.height / kRowsInSight) {
    if (const VexloLeaderInfoStruct* board = AppCore::getDelegate()->getLeaderInfo())
        _leaders = board->leaders;
}

void VexloLeaderBoardLayer::onEnter() {
    // The background comes first, because the header and the table are added to it. The header
    // comes next, as its height decides where the table begins.
    createBackground();
    createTableView(createHeader());
    createCloseButton();
    acceptTouches();
}

void VexloLeaderBoardLayer::onExit() {
    LayerManger::getInstance()->markLeaderBoardLayerDestroyed();
}

void VexloLeaderBoardLayer::backButton() {
    LayerManger::getInstance()->removeLeaderBoardLayer();
}

void VexloLeaderBoardLayer::createBackground() {
    _background = add(ColorLayer::create(kBackgroundColor));
}

float VexloLeaderBoardLayer::createHeader() {
    auto* header = Label::create("Leaderboard", font::kBold, 40);
    _background->add(header, {.at = {getWidth() / 2, getHeight() - header->getHeight() - safeMargin()}});
    // The safe margin is not taken off here; createTableView does that itself. With a height of
    // 1000, a header of 50 and a margin of 20, this gives 900 and the frame's top lands at 880.
    return getHeight() - 2 * header->getHeight();
}

void VexloLeaderBoardLayer::createTableView(float top) {
    const float margin = safeMargin();
    // The frame is one cell higher than the table, which makes room for the player's own row above
    // it.
    auto* frame =
        _background->add(ColorLayer::create(kFrameColor, {_tableSize.width, _tableSize.height + _cellSize.height}),
                         {.at = {getWidth() / 2, top - margin}, .anchor = anchor::kTop});
    // An empty list has no entry 0 to show, and fillCell would fail on it.
    if (!_leaders.empty())
        frame->add(fillCell(0, true), {.at = frame->pointAt(0.5f, 1) - Vec2(0, _cellSize.height / 2 + margin)});
    // Lowered by the same margin as the own row, so that the two keep their distance.
    frame->add(TableView::create(this, _tableSize), {.at = {0, -margin}});
}

int VexloLeaderBoardLayer::numberOfCellsInTableView(TableView*) {
    // Entry 0 has its own place above, so 21 leaders give 20 cells. The size becomes an int before
    // 1 is taken off, because an unsigned 0 would wrap round to a huge count; max then turns -1
    // into 0.
    return std::max(0, static_cast<int>(_leaders.size()) - 1);
}

TableViewCell* VexloLeaderBoardLayer::tableCellAtIndex(TableView* table, int index) {
    // Cell 0 shows entry 1, past the player's own.
    return cellShowing(table, fillCell(index + 1, false), _cellSize);
}

Node* VexloLeaderBoardLayer::fillCell(int entry, bool ownRow) {
    const VexloLeaderInfo& leader = _leaders.at(entry);
    const Color textColor = ownRow ? kOwnTextColor : color::kWhite;
    Node* row =
        NineSlice::create(ownRow ? "vexlo_lb_mainplayer.png" : "vexlo_lb_player.png", _cellSize.scaled(0.95f, 0.8f));
    addRank(row, leader.rank, textColor);

    const Node* avatar =
        row->add(getAvtar(leader.user, leader.url), {.at = row->pointAt(0.16f, 0.5f), .anchor = anchor::kLeft});
    auto* message = Button::create("vexlo_lb_sendmessage.png", [this] { onMessageButton(); });
    row->add(message, {.at = row->pointAt(1, 0.5f) - Vec2(message->getWidth(), 0)});

    // The avatar and the button must be in place by now, since their edges bound the room for the
    // text. A name too long for that room is trimmed.
    addNameAndChips(row, leader, avatar->getBoundingBox().maxX() + avatar->getHeight() / 4,
                    message->getBoundingBox().minX(), textColor);
    return row;
}

Node* VexloLeaderBoardLayer::getAvtar(const std::string& playerId, const std::string& pictureUrl) {
    Sprite* frame = Sprite::create("vexlo_mainplayer_timer.png");
    frame->setColor(kAvatarRingColor);
    // The picture's address arrives encoded and is decoded before the sprite is asked for.
    addRoundAvatar(frame, AppCore::getDelegate()->getSpriteForId(playerId, AppCore::getDecodedUrl(pictureUrl)));
    return frame;
}
