// What the finger picks and drags on the floor.
#include "table/floor/TableSprite.h"

#include "table/TableServices.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/HouseSprite.h"

using namespace engine;

namespace {

/// Until the last of the dealt piles has been turned up.
bool isFaceDown(const TableSprite& floor) {
    // Dealt piles stay invisible until their back has turned over, so an invisible pile counts as
    // face down too.
    return std::ranges::any_of(floor.houseSprites(), [](const HouseSprite* pile) {
        return pile->house.value == kCardBack || !pile->isVisible();
    });
}

} // namespace

bool TableSprite::isMyTurnToMove() const {
    // The first move is mine once my bid is accepted, which is before the floor arrives.
    return _twin->isMyTurn() && _twin->gameState != VexloGameState::BidDeclare && !isFaceDown(*this);
}

void TableSprite::touchBeginAtLocation(Vec2 point) {
    _touch.dragged = false;
    // Less strict than isMyTurnToMove(): during BidDeclare a pile can be picked, but dragging and
    // dropping it are ignored.
    if (_twin->isMyTurn() && !isFaceDown(*this))
        getHouseSpriteOnTouchLocation(point);
}

// A miss drops the selection but keeps the recent picks, which a tap on the earned pile still
// needs.
HouseSprite* TableSprite::getHouseSpriteOnTouchLocation(Vec2 point) {
    HouseSprite* pile = getHouseSpriteOnSelectedLocation(point);
    if (pile)
        select(pile);
    else
        _touch.selected = nullptr;
    return pile;
}

void TableSprite::highlight(HouseSprite* pile) {
    pile->scaleCardsUpAnimated(false, kHighlightScale);
}

void TableSprite::select(HouseSprite* pile) {
    highlight(pile);
    _touch.selected = pile;
    addOnPreviousSelectedHouseSprite(pile);
}

// Keeps the last two picks, oldest first: {A, B} followed by C becomes {B, C}. The same pile may
// stand there twice.
void TableSprite::addOnPreviousSelectedHouseSprite(HouseSprite* pile) {
    if (_touch.recent.size() == 2)
        _touch.recent.erase(_touch.recent.begin());
    _touch.recent.push_back(pile);
}

void TableSprite::touchMovedAtLocation(Vec2 point) {
    if (!isMyTurnToMove())
        return;
    if (HouseSprite* pile = _touch.selected) {
        _touch.dragged = true;
        pile->setLocalZOrder(kLiftedZ);
        pile->setPosition(toLocal(point));
        // A pile anchored at its lower edge is centred across the finger while it is dragged; the
        // release sets the anchor back to the centre.
        if (pile->getAnchorPoint().y == 0)
            pile->setAnchorPoint(anchor::kBottom);
    }
    // Only a preview: neither this call nor the next one changes the move.
    AnimateAndAddHouseOnTouchLocation(false, true);
    checkHouseMoveToEarnedCardDeck(false);
}

// The order matters: first the releases that do nothing, then a pile dragged onto my earned pile,
// then a drop on the floor, and last a tap on the earned pile.
void TableSprite::touchEndedAtLocation(Vec2 point, bool fromHand) {
    if (!isMyTurnToMove())
        return;
    const bool onEarnedPile = checkIfCardDroppedOnEarnedDeck(point);
    // With no step made yet there is nothing to capture, so a dragged pile is only put back in its
    // place.
    if (onEarnedPile && _twin->myMoveInfo.steps.empty()) {
        if (_touch.dragged)
            redraw();
        return;
    }
    // A release that hits nothing wipes the touch state, so the steps below find neither a pile
    // nor a card to drop.
    if (!isNeedToProcessTouchEnd(point)) {
        redraw();
        clearPreviousSelectedHouseSprite();
    }
    if (_touch.selected) {
        _touch.selected->setAnchorPoint(anchor::kCenter);
        _layer->HouseSpriteReleased(_touch.selected, point);
    }

    // On a crowded floor a highlighted pile reaches my earned pile from where it lies: only a drag counts.
    if (_touch.dragged && checkHouseMoveToEarnedCardDeck(true))
        return redraw();
    // Without a selected pile, a release on the earned pile is no drop; otherwise a picked card
    // would be laid on the bare floor.
    if (_touch.selected || !onEarnedPile) {
        if (HouseSprite* pile = AnimateAndAddHouseOnTouchLocation(true, fromHand)) {
            redraw();
            highlight(pile);
        }
    }
    if (myDeckIntersectRect(point))
        animateHouseMoveToEarnedCardDeck(point);
}

// The check for recent picks also protects the caller, which reads the last of them.
bool TableSprite::myDeckIntersectRect(Vec2 point) const {
    return !_touch.recent.empty() && isOnEarnedPile(point, true);
}

bool TableSprite::isNeedToProcessTouchEnd(Vec2 point) const {
    return getHouseSpriteOnSelectedLocation(point) || myDeckIntersectRect(point) ||
           _layer->getMySeat()->canAcceptTouches();
}

void TableSprite::CardSpriteMoved(CardSprite* card, Vec2 point) {
    _touch.thrownCard = card;
    _touch.lastDragPoint = point;
}

bool TableSprite::CardSpriteReleased(CardSprite* card, Vec2 point) {
    CardSpriteMoved(card, point);
    return true;
}

void TableSprite::setSelectedCardOnTouch(CardSprite* card, bool) {
    if (_twin->isMyTurn())
        _touch.thrownCard = card;
}

// Leaves flyingToEarn alone, so a tapped capture already in flight still finds its pile when it
// lands.
void TableSprite::clearPreviousSelectedHouseSprite() {
    _touch.recent.clear();
    _touch.selected = nullptr;
    _touch.dragged = false;
    _touch.thrownCard = nullptr;
}

// To be called before a sprite goes away, since the touch state would otherwise still point to it.
// With flyingToEarn emptied, a landing that still comes passes null to AddHouseInMyDeck(), which
// then does nothing.
void TableSprite::forgetSprite(const Node* sprite) {
    std::erase(_touch.recent, sprite);
    if (_touch.selected == sprite)
        _touch.selected = nullptr;
    if (_touch.flyingToEarn == sprite)
        _touch.flyingToEarn = nullptr;
    if (_touch.thrownCard.get() == sprite)
        _touch.thrownCard = nullptr;
}
