// Piles on their way to a team's earned pile, and the broom that follows the last of them.
#include "table/floor/TableSprite.h"

#include "table/TableServices.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"

using namespace engine;
using namespace tableServices;

namespace {

// Tags the flight on the pile itself, so that setIdleUnlessEarning() can tell from the piles
// whether a capture is still in the air.
constexpr int kEarnFlightAction = 1;
// Runs on the floor, not on a pile, so the broom can be looked up even when no pile is left.
constexpr int kBroomAction = 2;
constexpr int kPulseAction = 3;

constexpr float kPulseSeconds = 0.5f;
constexpr float kLeftoverFlightSeconds = 0.8f;
// Outlasts the 0.8 seconds that a leftover pile needs to reach my earned pile once the round is
// over.
constexpr float kLeftoversSeconds = 1.3f;
constexpr float kBroomSeconds = 2;

/// A capture always includes the card that was played.
bool canBeCaptured(const HouseSprite& pile) {
    return pile.house.cards.size() >= 2;
}

} // namespace

// Relies on the order of the enum: GameOver and whatever is declared after it count as over.
bool TableSprite::isRoundOver() const {
    return _twin->gameState >= VexloGameState::GameOver;
}

// True means that the touch is used up and the caller must not also treat it as a drop on the
// floor. A pile of one card gives true as well, though nothing is captured.
bool TableSprite::checkHouseMoveToEarnedCardDeck(bool drop) {
    HouseSprite* pile = _touch.selected;
    EarnedSprite* box = earnedPile(true);
    if (!pile || !box || !pile->getBoundingBox().intersects(box->getBoundingBox()))
        return false;
    if (!canBeCaptured(*pile)) {
        stopAllActionOnMydeck();
        return true;
    }
    if (!drop) {
        // Each movement of the finger comes through here, so a running pulse is left to finish
        // instead of starting anew. One pulse takes 0.5 + 0.5 = 1 second.
        if (!box->hasAction(kPulseAction))
            box->runAction(act::sequence(act::scaleTo(kPulseSeconds, kHighlightScale), act::scaleTo(kPulseSeconds, 1)),
                           kPulseAction);
        return false;
    }
    // The pulse may be cut off half way, so the box has to be brought back to scale 1.
    box->stopAllActions();
    box->runAction(act::scaleTo(kPulseSeconds, 1));
    _layer->getMySeat()->redraw();
    _layer->hideMoveButtons();
    AddHouseInMyDeck(pile);
    return true;
}

// Sends the pile picked last to my earned pile after a tap there. myDeckIntersectRect() must be
// asked first: it fails when no pile was picked, and back() needs at least one.
void TableSprite::animateHouseMoveToEarnedCardDeck(Vec2 point) {
    if (!myDeckIntersectRect(point) || !canBeCaptured(*_touch.recent.back()))
        return;
    _layer->hideMoveButtons();
    // Remembered so that flushSendMoveDataWithEarnAnimationStop() can finish the capture early.
    // Whoever finishes it first empties the field, and the other then passes null or does nothing.
    _touch.flyingToEarn = _touch.recent.back();
    flyAfterTap(_touch.flyingToEarn, earnedPile(true)->getPosition(),
                [this] { AddHouseInMyDeck(std::exchange(_touch.flyingToEarn, nullptr)); });
}

// Brings a tapped capture to its end at once, with the same call that the landing would have made.
// Does nothing when no such flight is under way.
void TableSprite::flushSendMoveDataWithEarnAnimationStop() {
    if (HouseSprite* pile = std::exchange(_touch.flyingToEarn, nullptr)) {
        pile->stopAllActions();
        endTapFlight();
        AddHouseInMyDeck(pile);
    }
}

// Takes one of three ways: leftovers of a finished round just fly, a replay or the tutorial flies
// and books the cards on landing, and my own move leaves the floor at once. False comes back only
// when the layer refuses the capture.
bool TableSprite::AddHouseInMyDeck(HouseSprite* pile) {
    logMoveTrace("HOUSE ERROR FIND :  AddHouseInMyDeck");
    if (!pile)
        return true;
    logMoveTrace("HOUSE ERROR FIND :  AddHouseInMyDeck  1");
    if (!earnedPile(true))
        return true;
    logMoveTrace("HOUSE ERROR FIND :  AddHouseInMyDeck  1.0");
    // Asked before the move is touched, so leftovers are never entered as a capture of the current
    // move.
    if (isRoundOver()) {
        flyToEarnedPile(pile, true, kLeftoverFlightSeconds, [this] { afterCapture(); });
        return true;
    }

    logMoveTrace("HOUSE ERROR FIND :  AddHouseInMyDeck  2");
    const bool isReplay = _twin->isMyTeamMateMove();
    std::string reason;
    // A team mate's move skips this call, so replaying it adds nothing to my own move.
    if (!isReplay && !_layer->addEarnedHouseToMove(pile->house, reason)) {
        logMoveTrace("HOUSE ERROR FIND :  AddHouseInMyDeck  error , invalid move");
        // The drag and the tap both hid the buttons on their way here, so a refusal has to bring
        // them back.
        _layer->showMoveButtons();
        core().showMessageAtScene("Invalid Move");
        _layer->cancelLastMove();
        return false;
    }

    if (isReplay || core().isTutorial()) {
        flyToEarnedPile(pile, true, kFlightSeconds, [this, pile] {
            for (const Card& card : pile->house.cards)
                _twin->getMyPlayerEarned()->AddCard(card);
            _twin->table.RemoveHouse(pile->house);
            _twin->animationIdle = true;
        });
    } else {
        // No flight is needed here, since the finger or the tap has already brought the pile to
        // the box.
        takeOffFloor(pile, true);
        afterCapture();
    }
    return true;
}

void TableSprite::AddHouseInOtherPlayerDeck(HouseSprite* pile) {
    if (!pile || !earnedPile(false))
        return;
    flyToEarnedPile(pile, false, kFlightSeconds, [this] {
        // The broom holds the idle flag down until it has swept; without a broom the flag is
        // raised right away.
        if (_houseSprites.empty() && !isRoundOver())
            startVexloAnimation();
        else
            _twin->animationIdle = true;
        redraw();
    });
}

// The pile leaves the floor before `landed` runs, because the callbacks test whether _houseSprites
// is empty.
void TableSprite::flyToEarnedPile(HouseSprite* pile, bool mine, float seconds, std::function<void()> landed) {
    const auto arrive = [this, pile, mine, landed = std::move(landed)] {
        takeOffFloor(pile, mine);
        landed();
    };
    fly(pile, earnedPile(mine)->getPosition(), seconds, arrive, kEarnFlightAction);
}

// The box takes over the pile's cards first, while the pile still belongs to the floor.
void TableSprite::takeOffFloor(HouseSprite* pile, bool mine) {
    if (EarnedSprite* box = earnedPile(mine))
        box->addHouseInEarnedDeck(pile);
    HouseSpriteRemoved(pile);
}

void TableSprite::afterCapture() {
    if (_houseSprites.empty())
        startVexloAnimation();
    redraw();
}

// Returns the seconds to wait for the flights, or 0 when the floor was already empty.
float TableSprite::moveRemainingCardsToEarnedDeckAndShowAll(const std::string& lastEarnerId) {
    updateMyEarnedPointsLabel();
    updateOtherEarnedPointsLabel();
    // A copy, because a capture can take its pile out of _houseSprites while the loop is still
    // running.
    const std::vector<HouseSprite*> leftovers(_houseSprites.rbegin(), _houseSprites.rend());
    for (HouseSprite* pile : leftovers) {
        if (_twin->isMyTeam(lastEarnerId))
            AddHouseInMyDeck(pile);
        else
            AddHouseInOtherPlayerDeck(pile);
    }
    return leftovers.empty() ? 0 : kLeftoversSeconds;
}

void TableSprite::startVexloAnimation() {
    _twin->animationIdle = false;
    _layer->showVexloAnimation();
    runAfter(
        kBroomSeconds, [this] { hideAnimation(); }, kBroomAction);
}

void TableSprite::hideAnimation() {
    _layer->hideAnimation();
    _twin->animationIdle = true;
}

// A replay can run out of steps while its capture still flies or the broom still sweeps. Those
// raise the flag themselves when they end, so it must not go up early here.
void TableSprite::setIdleUnlessEarning() {
    const auto isFlying = [](const HouseSprite* pile) { return pile->hasAction(kEarnFlightAction); };
    if (!hasAction(kBroomAction) && std::ranges::none_of(_houseSprites, isFlying))
        _twin->animationIdle = true;
}
