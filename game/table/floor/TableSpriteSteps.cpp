// The three steps that a move is built of: a card onto a pile, a pile onto a pile, and a card onto the bare floor.
#include "table/floor/TableSprite.h"

#include "table/TableServices.h"
#include "table/floor/FloorGrid.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/HouseSprite.h"

using namespace engine;
using namespace tableServices;

namespace {

// Used both as the goal of the flight and as the place of the new pile, so a tapped card lands
// exactly where its pile appears.
Vec2 throwingSpot(const Node& floor) {
    return floor.getBoundingBox().size.at(0.5f, 0.2f);
}

} // namespace

// Serves hovering and dropping. Without a drop it only highlights the pile that would be hit. A
// drop tries in turn a pile under the selected one, a pile under the card, the bare floor for a
// card, and two taps. Null means that there is no pile to highlight yet.
HouseSprite* TableSprite::AnimateAndAddHouseOnTouchLocation(bool drop, bool fromHand) {
    HouseSprite* selected = _touch.selected;
    for (HouseSprite* pile : _houseSprites)
        if (pile != selected)
            pile->scaleCardsDownAnimated(false, _restingScale);

    HouseSprite* underPile = selected ? pileAt(selected->getPosition(), selected) : nullptr;
    HouseSprite* underCard = nullptr;
    // A dragged card goes by the finger's last point; a card that was only picked goes to the pile
    // that was tapped.
    if (_touch.thrownCard)
        underCard = fromHand ? getHouseSpriteOnSelectedLocation(_touch.lastDragPoint) : selected;

    if (!drop) {
        HouseSprite* hovered = underPile ? underPile : underCard;
        if (hovered)
            highlight(hovered);
        return hovered;
    }
    if (underPile) {
        mergePiles(selected, underPile);
        return underPile;
    }
    if (underCard)
        return dropCardOnPile(underCard, fromHand);
    if (_touch.thrownCard)
        return dropCardOnFloor(fromHand);

    // A drag that ends on the bare floor is a change of mind, not the second of two taps.
    const std::vector<HouseSprite*>& recent = _touch.recent;
    // Taps on A and then B leave {A, B} and move A onto B. Two taps on the same pile do nothing.
    if (selected && !_touch.dragged && recent.size() == 2 && recent.front() != recent.back())
        mergeByTaps(recent.front(), recent.back());
    return selected;
}

// A dragged card is played at once. A tapped one flies first and is entered in the move only when
// it lands.
HouseSprite* TableSprite::dropCardOnPile(HouseSprite* target, bool fromHand) {
    if (fromHand) {
        playCardOnto(_touch.thrownCard, target);
        select(target);
        return target;
    }
    redraw(); // The tap may have nudged the pile.
    flyHandCard(target->getPosition(), [this, pile = Weak(target)](CardSprite* card) {
        // If the pile has gone by the time of landing, the card is not played.
        if (!pile)
            return;
        playCardOnto(card, pile);
        redraw();
        highlight(pile);
    });
    return target;
}

// Keeps the twin's move, the floor's own table and the sprite in step. The first two are given the
// target as it was before the card, so target->house may take the card only after them.
void TableSprite::playCardOnto(CardSprite* card, HouseSprite* target) {
    sounds().playCardMoveEffect();
    _twin->AddCardInMove(card->card(), &target->house);
    floor.MergeCard(card->card(), target->house);
    target->house.AddCard(card->card());
    target->CardSpriteAdded(card);
    // Cleared so that the next touch does not play the same card again.
    _touch.thrownCard = nullptr;
}

HouseSprite* TableSprite::dropCardOnFloor(bool fromHand) {
    CardSprite* card = _touch.thrownCard;
    // A full floor takes no further pile: the card goes back to the hand and no step is recorded.
    if (std::ssize(_houseSprites) >= floorGrid::kMostPiles) {
        _touch.thrownCard = nullptr;
        _layer->getMySeat()->redraw();
        return nullptr;
    }

    // Recorded before the flight, unlike a card tapped onto a pile. Only the sprite waits for the
    // landing.
    _twin->AddCardToMove(card->card());
    House house = House::looseCard(card->card());
    house.modified = true;
    floor.AddHouse(house);
    if (fromHand)
        return layLooseCard(card, house);
    flyHandCard(throwingSpot(*this), [this, house](CardSprite* landed) {
        HouseSprite* pile = layLooseCard(landed, house);
        redraw();
        highlight(pile);
    });
    return nullptr;
}

// Adds only the sprite; the house is already in the move and in the floor's table.
HouseSprite* TableSprite::layLooseCard(CardSprite* card, const House& house) {
    sounds().playCardMoveEffect();
    HouseSprite* pile = HouseSprite::spriteWithHouse(house);
    pile->CardSpriteAdded(card);
    pile->setPosition(throwingSpot(*this));
    HouseSpriteAdded(pile);
    select(pile);
    _touch.thrownCard = nullptr;
    return pile;
}

void TableSprite::flyHandCard(Vec2 to, std::function<void(CardSprite* copy)> landed) {
    CardSprite* card = _touch.thrownCard;
    PlayerHandSprite* seat = _layer->getMySeat();
    card->setAnchorPoint(anchor::kCenter);
    // The hand's own sprite flies, so the goal is converted to the seat's coordinates. On landing,
    // the floor receives a copy, made before the seat gives up the original.
    flyAfterTap(card, seat->toLocal(toWorld(to)), [card, seat, landed = std::move(landed)] {
        landed(CardSprite::spriteWithCard(card->card()));
        seat->giveUpCard(card);
    });
}

// Moves the pile tapped first onto the one tapped second, and makes the moving one the selected
// pile in the meantime.
void TableSprite::mergeByTaps(HouseSprite* from, HouseSprite* onto) {
    _touch.selected = from;
    flyAfterTap(from, onto->getPosition(), [this, from, target = Weak(onto)] {
        if (!target)
            return;
        mergePiles(from, target);
        redraw();
        highlight(target);
    });
}

// Both records are made while the two houses are still as they were; then the sprites merge, and
// the emptied pile goes last. The merged pile becomes the latest pick, so a tap on my earned pile
// can capture it next.
void TableSprite::mergePiles(HouseSprite* from, HouseSprite* onto) {
    sounds().playCardMoveEffect();
    _twin->AddHouseInMove(&from->house, &onto->house);
    floor.MergeHouse(from->house, onto->house);
    onto->MergeHouseSprite(from);
    HouseSpriteRemoved(from);
    addOnPreviousSelectedHouseSprite(onto);

    // A card that was picked but not played sinks back into the hand.
    if (std::exchange(_touch.thrownCard, nullptr))
        _layer->getMySeat()->redraw();
}
