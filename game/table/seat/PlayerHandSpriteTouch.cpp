// Picking a card of my hand, dragging it and letting it go.
#include "table/seat/PlayerHandSprite.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/layer/GamePlayLayer.h"
#include "table/sprites/CardSprite.h"

#include <numbers>

using namespace engine;

namespace {

constexpr int kAboveHandZ = 14;

// The lift is relative, so raising a card twice would lift it twice. touchBeginAtLocation() and
// touchEndedAtLocation() redraw the hand just before it.
void raise(CardSprite* card) {
    card->setPositionY(card->getPositionY() + card->getBoxHeight() / 2);
}

} // namespace

// True until a step of my current move holds a card. dropOnFloor() also reads it, to learn whether
// a drop was taken.
bool PlayerHandSprite::canAcceptTouches() const {
    return std::ranges::none_of(_twin->myMoveInfo.steps, [](const Move& step) { return step.card.has_value(); });
}

// False when there is no floor, so after a true answer getFloor() can be used without another
// check.
bool PlayerHandSprite::isOnFloor(Vec2 point) const {
    const TableSprite* floor = _layer->getFloor();
    return floor && floor->getBoundingBox().contains(point);
}

bool PlayerHandSprite::isBidding() const {
    return _twin->gameState == VexloGameState::BidDeclare;
}

void PlayerHandSprite::clearPreviousSelectedCardSprite() {
    _touch.selected = nullptr;
}

// Picks the card it is given and starts a fresh touch, in which reordering is allowed again.
bool PlayerHandSprite::getCardSpriteOnTouchLocation(CardSprite* card) {
    raise(card);
    _touch = {.selected = card, .reorderAllowed = true};
    return true;
}

void PlayerHandSprite::touchBeginAtLocation(Vec2 point, CardSprite* card) {
    if (getRotation() != 0)
        return;
    redraw();
    getCardSpriteOnTouchLocation(card);
    // Relies on the order of the game states: up to BidWait, touching a card also sets the bid to
    // its value.
    if (_twin->gameState <= VexloGameState::BidWait)
        _twin->bid = card->card().value;
    if (TableSprite* floor = _layer->getFloor(); floor && !isBidding()) {
        floor->clearPreviousSelectedHouseSprite();
        _layer->CardSpriteMoved(card, point);
    }
}

void PlayerHandSprite::touchMovedAtLocation(Vec2 point) {
    CardSprite* card = _touch.selected;
    if (card) {
        card->setPosition(point);
        card->setRotation(0);
    }
    if (card && _mine && !isBidding()) {
        if (isOnFloor(point)) {
            if (_twin->isMyTurn())
                _layer->CardSpriteMoved(card, point);
            // Once the card has been over the floor, this touch no longer counts as reordering.
            // Back outside, the card just floats above the hand; the flag returns with the next
            // pick.
            _touch.reorderAllowed = false;
        } else if (_touch.reorderAllowed) {
            card->setAnchorPoint(anchor::kBottom);
        } else {
            card->setLocalZOrder(kAboveHandZ);
        }
    }
    if (isOnFloor(point))
        _layer->getFloor()->touchMovedAtLocation(point);
}

void PlayerHandSprite::touchEndedAtLocation(Vec2 point) {
    CardSprite* card = _mine ? _touch.selected : nullptr;
    // The earned decks lie within the floor's box but take no drop, so a card let go there goes
    // back to the hand.
    const bool overPiles = isOnFloor(point) && !_layer->getFloor()->checkIfCardDroppedOnEarnedDeck(point);
    if (card && overPiles && _twin->isMyTurn() && !isBidding()) {
        dropOnFloor(card, point);
    } else {
        redraw();
        // It stays picked: for the bid, or for a tap on the floor.
        if (card && !overPiles)
            raise(card);
    }
    _touch.selected = nullptr;
}

void PlayerHandSprite::dropOnFloor(CardSprite* card, Vec2 point) {
    _touch.selected = nullptr;
    // The layer gets a new sprite of the same card, while the hand's own sprite stays until the
    // outcome is known.
    if (_layer->CardSpriteReleased(CardSprite::spriteWithCard(card->card()), point))
        _layer->getFloor()->touchEndedAtLocation(point, true);
    // A drop that was taken has left a step with a card in my move. If no step has one, the card
    // is still mine and the hand is drawn again.
    const bool refused = canAcceptTouches();
    if (refused)
        redraw();
    else
        giveUpCard(card);
}

// Degrees clockwise from straight up: a target above gives 90 - 90 = 0, one to the right 90 - 0 =
// 90, one to the left 90 - 180 = -90.
float PlayerHandSprite::calculateAngleAtCardPosition(Vec2 from, Vec2 to) {
    return 90 - std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

void PlayerHandSprite::reorderCardSpriteInHandAtLocation(Vec2, bool commit) {
    Hand* twinHand = _twin->getMyPlayerHand();
    if (!_touch.selected || !commit || !twinHand)
        return;
    // The new index is the card's place among the sprites; the point isn't used.
    const auto index = std::ranges::find(_cardSprites, _touch.selected) - _cardSprites.begin();
    twinHand->InsertCard(_touch.selected->card(), static_cast<int>(index));
    redraw();
}

// Finds the first slot whose boundary lies right of the point, or kNoIndex past the last one. The
// back row holds what exceeds one row and comes first in the index. If a row had 8 slots, 12 cards
// would put indexes 0 to 3 at the back and 4 to 11 in front, so column 2 of the front row would be
// 4 + 2 = 6.
int PlayerHandSprite::getAppropriateIndexForEndPosition(Vec2 point) const {
    if (_cardSprites.empty())
        return kNoIndex;
    const int count = static_cast<int>(_cardSprites.size());
    const Size card = _cardSprites.front()->getBoundingBox().size;
    const int backSlots = std::max(count - kSlotsPerRow, 0);
    const bool inBackRow = count >= kSlotsPerRow && point.y >= card.height / 2;
    const int rowLength = inBackRow ? backSlots : count - backSlots;

    float boundary = getOffsetForFirstCard(rowLength, card.width);
    for (int column = 0; column < std::min(rowLength, kSlotsPerRow); ++column) {
        if (boundary > point.x)
            return inBackRow ? column : backSlots + column;
        boundary += getBoxWidth() / kSlotsPerRow;
    }
    return kNoIndex;
}
