// A seat's cards: laying them out, dealing them in and taking them away.
#include "table/seat/PlayerHandSprite.h"

#include "model/CardUtils.h"
#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/layer/GamePlayLayer.h"
#include "table/sprites/CardSprite.h"

#include <numbers>

using namespace engine;

namespace {

// Shows one seat's cards as sprites and keeps their layout. restoreHand makes a sprite for each
// card of the seat's own `hand`, and redraw places them: in one or two rows at my seat, as a fan
// of backs at the others. A dealt card flies over the layer first and joins the seat on landing;
// `_pendingDeals` counts those in the air, and the last one to land sets `animationIdle`. Sprites
// and `hand` are separate lists, so whoever changes one must see to the other.
constexpr float kSelectedCardScale = 1.5f;
constexpr float kDealtCardScale = 1.05f;
constexpr float kGrownCardScale = 1.275f;
constexpr float kBackScale = 0.9f;
constexpr int kFanDegrees = 15;
/// Keeps a full hand of backs under the avatar.
constexpr int kLowestBackZ = -14;

constexpr float kDealSeconds = 0.5f;
constexpr float kVisibleCardTurnSeconds = 0.8f;

float dealSecondsOf(const Card& card) {
    return card.hidden ? kDealSeconds : kVisibleCardTurnSeconds;
}

} // namespace

PlayerHandSprite* PlayerHandSprite::spriteWithHand(const Hand& hand, VexloGameUiData* twin, const std::string& playerId,
                                                   GamePlayLayer* layer, bool mine, SeatPosition position,
                                                   const std::string& imageUrl, bool occupied) {
    auto* seat = make<PlayerHandSprite>();
    seat->_layer = layer;
    seat->_twin = twin;
    seat->_position = position;
    seat->_mine = mine;
    seat->_player = {.id = playerId, .imageUrl = imageUrl, .occupied = occupied};
    // Comes last, as initWithHand reads `_mine` to decide whether the seat gets a tray.
    seat->initWithHand(hand);
    return seat;
}

void PlayerHandSprite::initWithHand(const Hand& source) {
    hand = Hand(&source);
    if (_mine) {
        initWithFile(UIImagePaths::MY_PLAYER_CARD_HOLDER());
        setContentSize({visibleSize().width - kMargin / 2, handHeight() + kMargin});
    }
}

float PlayerHandSprite::handHeight() {
    // Reaches the top of the back row: its cards are centred at 0.7 of a scaled card's height and
    // so end at 1.2. A card 100 high gives 1.2 × 1.35 × 100 = 162.
    return 1.2f * kHandCardScale * CardSprite::cardSize().height;
}

// Drops the pointers to a sprite here and on the floor, so that neither is left pointing at one
// that is gone.
void PlayerHandSprite::forgetSprite(const Node* sprite) {
    if (_touch.selected == sprite)
        _touch.selected = nullptr;
    if (TableSprite* floor = _layer->getFloor())
        floor->forgetSprite(sprite);
}

void PlayerHandSprite::restoreHand(bool clearAll) {
    if (clearAll)
        ClearAllSprites();
    // Needed without `clearAll` too, or the old sprites would be laid out among the new ones.
    _cardSprites.clear();
    for (const Card& card : hand.cards)
        CardSpriteAdded(CardSprite::spriteWithCard(card));
    redraw();
}

void PlayerHandSprite::redraw() {
    if (_mine)
        redrawMyHandSprite(kNoIndex, kNoIndex);
    else
        fanOutBacks();
}

float PlayerHandSprite::slotWidth() const {
    return (getBoxWidth() - kMargin) / kSlotsPerRow;
}

// Centres a row by moving it half a slot for each card missing from six. With slots of 100 and
// cards of 120, six cards start at 5 + 60 = 65 and four at 165.
float PlayerHandSprite::getOffsetForFirstCard(int count, float cardWidth) const {
    return kMargin / 2 + cardWidth / 2 + static_cast<float>(kSlotsPerRow - count) * slotWidth() / 2;
}

void PlayerHandSprite::redrawMyHandSprite(int skipIndex, int gapIndex) {
    const int count = static_cast<int>(_cardSprites.size());
    const Size cardSize = CardSprite::cardSize() * kHandCardScale;
    // The first cards overflow into the back row: of 8 cards, 2 stand behind and 6 in front.
    const int backSlots = std::max(count - kSlotsPerRow, 0);
    const auto xOf = [&](int rowLength, int column) {
        return getOffsetForFirstCard(rowLength, cardSize.width) + slotWidth() * static_cast<float>(column);
    };

    // A card that is on its way into the other row moves the border between the two.
    int backCards = backSlots;
    // With 8 cards, dragging card 5 to gap 0 leaves one back card beside the gap: card 0 moves to
    // slot 1, and card 1 becomes the first in front.
    if (gapIndex != kNoIndex && (skipIndex < backSlots) != (gapIndex < backSlots))
        backCards += gapIndex < backSlots ? -1 : 1;

    // Counts places, not cards: the skipped card takes none, and the gap takes one extra.
    int slot = 0;
    for (int index = 0; index < count; ++index) {
        if (index == skipIndex)
            continue;
        if (index == gapIndex)
            ++slot;
        CardSprite* card = _cardSprites[index];
        card->setRotation(0);
        card->setAnchorPoint(anchor::kCenter);
        card->setScale(card == _touch.selected ? kSelectedCardScale : kHandCardScale);
        card->setLocalZOrder(slot + 1);
        if (card->card().hidden)
            card->hideCardFace();
        else
            card->showCardFace();

        // The index chooses the row and the slot chooses the column. The back row is raised by 0.2
        // of a card, while the front row sinks 0.2 below the tray's edge.
        if (index < backCards)
            card->setPosition({xOf(backSlots, slot), 0.5f * card->getBoxHeight() + 0.2f * cardSize.height});
        else
            card->setPosition({xOf(count - backSlots, slot - backSlots), 0.3f * card->getBoxHeight()});
        ++slot;
    }
}

void PlayerHandSprite::fanOutBacks() {
    const Size holder = _avatar.holder ? _avatar.holder->getBoundingBox().size : Size();
    const bool atSide = _position == SeatPosition::Left || _position == SeatPosition::Right;
    // Points from the seat towards the table: right from Left, left from Right and down from Top.
    // A frame of 100 by 100 gives 50, -50 and -45.
    const Vec2 radius = atSide ? holder.at(_position == SeatPosition::Left ? 0.5f : -0.5f, 0) : holder.at(0, -0.45f);

    const int middle = static_cast<int>(_cardSprites.size()) / 2;
    int index = 0;
    for (CardSprite* card : _cardSprites) {
        // Five cards lie at -30, -15, 0, 15 and 30 degrees; four have no card at 30.
        const auto degrees = static_cast<float>(kFanDegrees * (index - middle));
        card->setScale(kBackScale);
        card->setAnchorPoint(anchor::kCenter);
        card->setPosition(CardUtils::RotatePoint(radius, Vec2(), -degrees * std::numbers::pi_v<float> / 180));
        card->setRotation(atSide ? degrees + 90 : degrees);
        card->hideCardFace();
        card->setLocalZOrder(kLowestBackZ + index++);
    }
    _touch.selected = nullptr;
}

// Both lists are sorted by the same key, and stably, so cards of equal value keep their order in
// each. The highest come first and so fill the back row.
void PlayerHandSprite::sortHandCards() {
    std::ranges::stable_sort(hand.cards, std::greater(), &Card::value);
    std::ranges::stable_sort(_cardSprites, std::greater(), [](const CardSprite* card) { return card->card().value; });
    redraw();
}

// Lasts only until the next redraw, which sets every scale anew.
void PlayerHandSprite::scaleCardsDown() {
    for (CardSprite* card : _cardSprites)
        card->setScale(kDealtCardScale);
}

void PlayerHandSprite::scaleCardsUp() {
    for (CardSprite* card : _cardSprites)
        card->setScale(kGrownCardScale);
}

double PlayerHandSprite::AddCardToHandSprite(const Card& card) {
    if (CardSpriteForCard(card))
        return 0;
    // Counted after the check for a card that is already here: such a card never lands, so the
    // count would not return to zero.
    ++_pendingDeals;
    animateCard(CardSprite::spriteWithCard(card));
    return dealSecondsOf(card);
}

void PlayerHandSprite::animateCard(CardSprite* card) {
    // The card flies as a child of the layer, from its top left corner, since the goal is the
    // seat's position in the layer.
    _layer->add(card, {.at = visibleSize().at(0, 1),
                       .scale = kDealtCardScale,
                       .z = tableTag::kDealtCard,
                       .tag = tableTag::kDealtCard});
    card->hideCardFace();
    card->runAction(act::rotateBy(dealSecondsOf(card->card()), 180));
    // The flight takes 0.5 seconds, but a visible card turns for 0.8, so it has made only 112.5 of
    // its 180 degrees on landing. The seat is held weakly because createSeats may replace it in
    // the meantime.
    card->runAction(act::sequence(act::moveTo(kDealSeconds, getPosition()), [card, seat = Weak(this)] {
        // With its clean-up, which ends the turn that would otherwise go on in the hand.
        card->removeFromParent();
        if (seat && seat->isRunning())
            seat->animationCompletedForObject(card);
    }));
}

void PlayerHandSprite::animationCompletedForObject(CardSprite* card) {
    CardSpriteAdded(card);
    redraw();
    // With two cards in the air, the first landing leaves 1 and only the second frees the table.
    if (--_pendingDeals == 0)
        _twin->animationIdle = true;
}

float PlayerHandSprite::calculateMoveTimeForHandCardDistribution() const {
    return kDealSeconds;
}

void PlayerHandSprite::RemoveSpriteFromMyHand(const Card& card) {
    CardSpriteRemoved(CardSpriteForCard(card));
}

void PlayerHandSprite::RemoveSpriteFromOtherHand() {
    // Any card will do, as the others' cards show only their backs.
    if (!_cardSprites.empty())
        CardSpriteRemoved(_cardSprites.front());
}

void PlayerHandSprite::giveUpCard(CardSprite* card) {
    // Goes first, while the sprite can still tell which card it shows.
    hand.RemoveCard(card->card());
    CardSpriteRemoved(card);
}

bool PlayerHandSprite::HandHasCardWidVal(CardValue value, std::string& message) const {
    // Asks the rules about the seat's own hand, so a card already given up no longer counts.
    return _twin->houseRules({}, hand).HandHasCardWidVal(value, message);
}
