// The rules demo's life on screen, and its made-up table.
#include "tutorial/GameHelpLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "tutorial/demo/HelpHouseSprite.h"
#include "ui/kit/Mask.h"

using namespace engine;
using namespace tableServices;
using enum CardSuit;

namespace {

constexpr int kFirstHouseZ = 1;
constexpr int kFittingsZ = 2;
constexpr int kFirstCardZ = 3;

constexpr int kSlotsPerRow = 6;
constexpr float kMargin = 10;
constexpr int kMostHouses = 13;

/// The first of so many rows or columns, and the distance between them, as fractions of the floor.
struct Spacing {
    // The step counts from the middle of one house to that of the next: three columns stand at
    // 0.2, 0.5 and 0.8 of the floor's width. The tables below are indexed by the number of rows or
    // columns less one.
    float first;
    float step;

    float of(int index) const { return first + step * static_cast<float>(index); }
};
constexpr Spacing kRows[] = {{0.5f, 0}, {0.35f, 0.3f}, {0.3f, 0.2f}, {0.2f, 0.2f}};
constexpr Spacing kColumns[] = {{0.5f, 0}, {0.35f, 0.3f}, {0.2f, 0.3f}, {0.185f, 0.21f}};

int rowCountFor(int houses) {
    return houses <= 2 ? 1 : houses <= 6 ? 2 : houses <= 10 ? 3 : 4;
}

// From three rows on, the scale no longer depends on the columns. Below that each row has its own:
// of five houses, the row of two keeps its full size and the row of three goes down to 0.85.
// Columns must be from 1 to 4, as they index the table.
float houseScale(int rows, int columns) {
    constexpr float kByColumns[] = {1, 1, 0.85f, 0.7f};
    return rows >= 3 ? 0.6f : kByColumns[columns - 1];
}

CardSprite* card(int value, CardSuit suit) {
    return CardSprite::spriteWithCard(Card::initCardWithValue(CardValue(value), suit));
}

} // namespace

Scene* GameHelpLayer::scene() {
    return Scene::create();
}

void GameHelpLayer::onEnter() {
    acceptTouches();
    reset();
}

// Rebuilds everything, because the type decides whether there are houses and an earned pile, and
// what the menu offers.
void GameHelpLayer::setAnimationType(VexloHelpAnimationType type) {
    _type = type;
    reset();
}

// The order matters after the clearing: the avatar is placed on the hand's holder and the earned
// pile is a child of the floor, so both of those have to exist first. Cards are laid out by the
// holder's width too.
void GameHelpLayer::reset() {
    clearAllSprite();
    setBackground();
    createCloseButton();
    setHandSpriteAndCards();
    showFingerSprite();
    setTableSpriteAndHouses();
    showPlayerAvtarImage();
    if (_type != VexloHelpAnimationType::HELP_ANIMATION_BID)
        showEarnedDeck();
    setAnimationButtons();
}

void GameHelpLayer::clearAllSprite() {
    removeAllChildren();
    // These are plain pointers to the children just removed, so they have to go at the same time.
    _props = {};
}

void GameHelpLayer::createCloseButton() {
    // reset() comes through here each time; without this, each rebuild would leave one more
    // listener behind.
    removeListener(_keyListener);
    _keyListener = addBackKeyListener([this] { backButton(); });
}

void GameHelpLayer::exitButtonTapped() {
    clearAllSprite();
    removeFromParent();
    if (GamePlayLayer* table = core().getGamePlayLayer())
        table->animationEnd();
}

void GameHelpLayer::setBackground() {
    Node* background = add(NineSlice::create(UIImagePaths::GAME_LAYER_BACKGROUND()),
                           {.at = getCenter(), .z = helpTag::kBackground, .tag = helpTag::kBackground});
    background->setScale(getWidth() / background->getWidth(), getHeight() / background->getHeight());
}

void GameHelpLayer::setHandSpriteAndCards() {
    const Size size(getWidth() - kMargin / 2, PlayerHandSprite::handHeight() + kMargin);
    _props.handHolder = add(
        NineSlice::create(UIImagePaths::MY_PLAYER_CARD_HOLDER(), size),
        {.at = pointAt(0.5f, 0), .anchor = anchor::kBottom, .z = helpTag::kHandHolder, .tag = helpTag::kHandHolder});
    _props.hand = {card(9, Spade), card(10, Heart), card(8, Diamond), card(kAce, Club)};
    // One sprite serves both demos, the nine of spades. In the earn demo it meets the nine of
    // diamonds and the five and four, which make nine together.
    _props.bidCard = _props.earnCard = _props.hand.front();
    _props.moveCard = _props.hand.back();
    redrawMyHandSprite(_props.hand);
}

// On a layer 615 wide the holder is 610, and a slot (610 - 10) / 6 = 100.
float GameHelpLayer::slotWidth() const {
    return (_props.handHolder->getWidth() - kMargin) / kSlotsPerRow;
}

// Each empty slot moves the row half a slot to the right. With slots of 100 and cards 80 wide, six
// cards start at (10 + 80) / 2 = 45, and four at (10 + 80 + 200) / 2 = 145.
float GameHelpLayer::getOffsetForFirstCard(int count, float cardWidth) const {
    return (kMargin + cardWidth + static_cast<float>(kSlotsPerRow - count) * slotWidth()) / 2;
}

void GameHelpLayer::redrawMyHandSprite(const std::vector<CardSprite*>& cards) {
    const int count = static_cast<int>(cards.size());
    // The lower row is filled with the last six cards, and those before them go above: of eight
    // cards, the first two. Their depths are lower too, so the lower row covers them where they
    // overlap.
    const int inUpperRow = std::max(count - kSlotsPerRow, 0);
    for (int index = 0; index < count; ++index) {
        CardSprite* held = cards[index];
        add(held, {.anchor = anchor::kCenter, .scale = PlayerHandSprite::kHandCardScale, .z = kFirstCardZ + index});
        held->setRotation(0);
        held->showCardFace();

        const bool upper = index < inUpperRow;
        const float first = getOffsetForFirstCard(upper ? inUpperRow : count - inUpperRow, held->getWidth());
        held->setPosition(
            {first + slotWidth() * static_cast<float>(upper ? index : index - inUpperRow),
             upper ? 0.5f * held->getBoxHeight() + 0.2f * held->getHeight() : 0.3f * held->getBoxHeight()});
    }
}

void GameHelpLayer::showFingerSprite() {
    _props.finger =
        add(Sprite::create(UIImagePaths::FINGER()),
            {.at = pointAt(0.1f, 0.15f), .anchor = anchor::kTop, .z = helpTag::kFinger, .tag = helpTag::kFinger});
}

Size GameHelpLayer::getContentSizeForTable() const {
    return {getWidth(), getHeight() - (PlayerHandSprite::handHeight() + 0.06f * getWidth() + 0.04f * getHeight())};
}

void GameHelpLayer::setTableSpriteAndHouses() {
    _props.floor = add(NineSlice::create(UIImagePaths::FLOOR_TABLE(), getContentSizeForTable()),
                       {.at = pointAt(0.5f, TableSprite::kCentreHeight), .z = helpTag::kFloor, .tag = helpTag::kFloor});
    if (_type == VexloHelpAnimationType::HELP_ANIMATION_BID)
        return;
    // All four houses lie on the table in both demos. The two lists below name the ones that a
    // demo gathers, in the order in which the growing pile is carried over them.
    HelpHouseSprite* five = addHouse({card(5, Heart)}, kFirstHouseZ);
    HelpHouseSprite* four = addHouse({card(4, Spade)}, kFirstHouseZ + 1);
    HelpHouseSprite* ten = addHouse({card(3, Club), card(7, Club)}, kFirstHouseZ + 2);
    HelpHouseSprite* nine = addHouse({card(9, Diamond)}, kFirstHouseZ + 3);
    _props.moveList = {five, four, ten};
    _props.earnList = {five, four, nine};
    redrawHouses();
}

// Puts the house in _props.houses alone, whose order decides its place on the floor. It isn't
// placed until redrawHouses() runs.
HelpHouseSprite* GameHelpLayer::addHouse(const std::vector<CardSprite*>& cards, int z) {
    auto* house = add(HelpHouseSprite::spriteWithHouse(), {.z = z});
    for (CardSprite* laid : cards)
        house->addCard(laid);
    _props.houses.push_back(house);
    return house;
}

void GameHelpLayer::removeHouse(HelpHouseSprite* house) {
    // The lists hold plain pointers, and a house can be in all three, so it leaves each of them
    // before its sprite goes. The other houses stay where they are, as nothing is laid out again
    // here.
    for (Houses* list : {&_props.houses, &_props.moveList, &_props.earnList})
        std::erase(*list, house);
    house->removeFromParent();
}

// Deals the houses out from the last to the first, row by row. Of the four at the start, the nine
// of diamonds takes the first place, at 0.35 of the floor's width and height, and the five the
// last, at 0.65 of both. With no house, or more than kMostHouses, nothing moves.
void GameHelpLayer::redrawHouses() {
    int remaining = static_cast<int>(_props.houses.size());
    if (remaining == 0 || remaining > kMostHouses)
        return;
    const Rect floor = _props.floor->getBoundingBox();
    const int rows = rowCountFor(remaining);
    for (int row = 0; row < rows; ++row) {
        // An equal share of what is left, rounded down, so the later rows take the remainder: five
        // houses give 5 / 2 = 2, then 3 / 1 = 3, and thirteen give 3, 3, 3 and 4.
        const int columns = remaining / (rows - row); // Never more than four.
        for (int column = 0; column < columns; ++column) {
            HelpHouseSprite* house = _props.houses[--remaining];
            house->setPosition(floor.origin + floor.size.at(kColumns[columns - 1].of(column), kRows[rows - 1].of(row)));
            house->setScale(houseScale(rows, columns));
            house->redraw();
        }
    }
}

void GameHelpLayer::showPlayerAvtarImage() {
    auto* frame = NineSlice::create(UIImagePaths::PLAYER_HOLDER(true));
    Node* ring = frame->add(Sprite::create("vexlo_mainplayer_timer.png"), {.at = frame->pointAt(0.5f, 0.6f)});
    addRoundAvatar(ring, core().getSpriteForId("guest", ""));
    frame->scaleToHeight(0.12f * getHeight());
    add(frame, {.at = _props.handHolder->pointAt(0.5f, 1), .anchor = anchor::kBottom, .z = kFittingsZ});
}

// Being a child of the floor, the pile has a position that means nothing to the finger on the
// layer, so captureHouse() asks for its world box instead.
void GameHelpLayer::showEarnedDeck() {
    _props.earnedPile =
        _props.floor->add(Sprite::create(UIImagePaths::EARN_DACK(true)), {.at = {0, 0}, .anchor = anchor::kBottomLeft});
}

// Not part of reset(): a demo adds its buttons after beginDemo(), and the next reset() sweeps them
// away again.
void GameHelpLayer::showBidButton() {
    _props.bidButton = add(Sprite::create(UIImagePaths::BID_BUTTON()),
                           {.at = pointAt(0.9f, 0.1f), .z = helpTag::kBidButton, .tag = helpTag::kBidButton});
}

Node* GameHelpLayer::addMoveButton(const std::string& picture, float x) {
    auto* button = Sprite::create(picture);
    return add(button,
               {.at = {x, _props.floor->getBoundingBox().minY() + 0.42f * button->getHeight()}, .z = kFittingsZ});
}

void GameHelpLayer::showOkButton() {
    _props.okButton = addMoveButton(UIImagePaths::OK_BUTTON(), 0.75f * _props.handHolder->getWidth());
}

// Not kept in _props, since no step of the demo goes to this button.
void GameHelpLayer::showCancelButton() {
    addMoveButton(UIImagePaths::CANCEL(), getWidth() / 2 - 0.25f * _props.handHolder->getWidth());
}
