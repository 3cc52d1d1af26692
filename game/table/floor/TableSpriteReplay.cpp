// What the floor plays by itself. The twin is already up to date: only the sprites and their copies catch up.
#include "table/floor/TableSprite.h"

#include "table/TableServices.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/HouseSprite.h"

#include <numbers>

using namespace engine;
using namespace tableServices;

namespace {

constexpr float kPauseSeconds = 1;
constexpr float kFlyingCardScale = 1.05f;

// What a replay reserves of the pump's time.
constexpr double kSecondsPerStep = 1;
constexpr double kSecondsForCapture = 1;
constexpr double kSecondsForZirn = 2;
constexpr double kSpareSeconds = 0.5;

constexpr int kDealtPiles = 4;
constexpr float kTurnOverSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.2f;

/// Half a turn about the upright axis.
Action turnOver() {
    // The cosine runs from 1 through 0 to -1: half way the node is seen edge-on, and at the end it
    // is mirrored at full width.
    return act::tween(kTurnOverSeconds, [](Node& node, float part) {
        node.setScaleX(node.getScaleY() * std::cos(part * std::numbers::pi_v<float>));
    });
}

} // namespace

// Starts the replay and returns the seconds to allow for it. Two steps with a capture that leaves
// the table empty take 2 + 1 + 2 + 0.5 = 5.5. Without steps it returns 0 and leaves the idle flag
// alone.
double TableSprite::PlayOtherPlayerMoveAnimation(const std::string& playerId) {
    const MoveInfo& move = _twin->playerMoveInfo;
    if (move.steps.empty())
        return 0;
    _twin->animationIdle = false;
    PlayMoves(0, playerId);
    return kSecondsPerStep * static_cast<double>(move.steps.size()) + (move.earned ? kSecondsForCapture : 0) +
           (_twin->table.houses.empty() ? kSecondsForZirn : 0) + kSpareSeconds;
}

// Plays one step per call. A finished step schedules the call for the next one, and a step equal
// to the number of steps closes the replay.
void TableSprite::PlayMoves(int step, const std::string& playerId) {
    const MoveInfo& move = _twin->playerMoveInfo;
    if (step < std::ssize(move.steps))
        return move.steps[step].card ? replayCardStep(step, playerId) : replayHouseStep(step, playerId);

    // The last step's capture may still be flying, so the flag cannot simply be raised here.
    setIdleUnlessEarning();
    _layer->setHouseSpritesOnTableSprite(move, false);
    if (_twin->isMyTeam(playerId))
        updateMyEarnedPointsLabel();
    else
        updateOtherEarnedPointsLabel();
}

// Takes the card out of the seat's hand and returns a new sprite in the layer, ready to fly.
// Without a seat it starts from the top centre of the screen.
CardSprite* TableSprite::takeCardFromSeat(const Card& card, const std::string& playerId) {
    PlayerHandSprite* seat = _layer->getPlayerHandSprite(playerId);
    Vec2 start = seat ? seat->getPosition() : visibleSize().at(0.5f, 0.95f);
    if (seat && core().isMe(playerId)) {
        // Looked up before the card leaves the hand, as its sprite gives the starting point.
        if (const CardSprite* held = seat->CardSpriteForCard(card))
            start = _layer->toLocal(held->getPosition());
        _layer->removeACardFromMyHand(card);
        seat->hand.RemoveCard(card);
    } else if (seat) {
        _layer->removeACardFromOtherPlayerHand(playerId);
        // Another player's hand is kept as hidden backs, so a back is taken out, whichever card
        // was played.
        seat->hand.RemoveCard(Card::hiddenBack());
    }
    return _layer->add(CardSprite::spriteWithCard(card),
                       {.at = start, .scale = kFlyingCardScale, .z = tableZ::kFlyingCard});
}

void TableSprite::replayCardStep(int step, const std::string& playerId) {
    const Move& move = _twin->playerMoveInfo.steps[step];
    CardSprite* card = takeCardFromSeat(move.card->toCard(), playerId);
    // Held weakly because the pile can disappear during the flight. Null also means a throw onto
    // the bare floor, which then aims at its centre.
    const Weak<HouseSprite> target = HouseSpriteForHouse(House::ofCards(move.tohouse));
    // The pile's place is in floor coordinates but the card flies in the layer, so the point goes
    // by way of the world.
    const Vec2 to = _layer->toLocal(toWorld(target ? target->getPosition() : getCenter()));

    fly(card, to, kFlightSeconds, guarded(this, [this, step, playerId, card, target] {
            // The card must leave the layer before the pile can take it in as its own child.
            card->removeFromParent();
            HouseSprite* pile = target ? target.get() : pileForThrownCard(card->card());
            pile->house.AddCard(card->card());
            pile->CardSpriteAdded(card);
            finishReplayedStep(step, playerId, pile, !target);
        }));
}

// Reuses a pile that already lies there for this card, so the floor does not show it twice.
HouseSprite* TableSprite::pileForThrownCard(const Card& card) {
    const House loose = House::looseCard(card);
    if (HouseSprite* lying = HouseSpriteForHouse(loose))
        return lying;
    HouseSprite* pile = HouseSprite::spriteWithHouse(loose);
    pile->setPosition(getCenter());
    HouseSpriteAdded(pile);
    return pile;
}

void TableSprite::replayHouseStep(int step, const std::string& playerId) {
    const Move& move = _twin->playerMoveInfo.steps[step];
    HouseSprite* moved = HouseSpriteForHouse(House::ofCards(move.house));
    const Weak<HouseSprite> target = HouseSpriteForHouse(House::ofCards(move.tohouse));
    // Covers a pile that cannot be found as well as both ends of the step turning out to be the
    // same pile.
    if (!moved || !target || moved == target) {
        // The screen has lost track of the floor: show the outcome.
        floor = Table(&_twin->table);
        restoreTable();
        // A step number past the last one goes straight to the closing part of PlayMoves().
        return PlayMoves(static_cast<int>(_twin->playerMoveInfo.steps.size()), playerId);
    }
    fly(moved, target->getPosition(), kFlightSeconds, [this, step, playerId, moved, target] {
        // The target vanished during the flight. Trying the step again looks up both piles afresh
        // and, if one is missing, falls back to showing the outcome.
        if (!target)
            return replayHouseStep(step, playerId);
        // The cards change over while the moved pile still exists; only then is it removed.
        target->MergeHouseSprite(moved);
        HouseSpriteRemoved(moved);
        finishReplayedStep(step, playerId, target, false);
    });
}

void TableSprite::finishReplayedStep(int step, const std::string& playerId, HouseSprite* pile, bool wasThrown) {
    sounds().playCardMoveEffect();
    pile->redraw();
    pile->house.modified = true;
    // Scheduled before any capture below starts, so the replay's end may come while the captured
    // pile is still in the air.
    runAfter(kPauseSeconds, [this, step, playerId] { PlayMoves(step + 1, playerId); });

    const bool isLast = step + 1 == std::ssize(_twin->playerMoveInfo.steps);
    const bool captures = isLast && _twin->playerMoveInfo.earned;
    // A thrown card changes the layout at once, so it is redrawn at any step unless a capture ends
    // the move there. Merging onto a pile waits for the last step.
    if (wasThrown ? !captures : isLast)
        redraw();
    if (!captures || wasThrown)
        return;
    if (_twin->isMyTeamMateMove())
        AddHouseInMyDeck(pile);
    else
        AddHouseInOtherPlayerDeck(pile);
}

// Expects the backs at the front of _houseSprites and the dealt piles right behind them, so 2 * 4
// = 8 piles at least.
void TableSprite::animateFloorCards() {
    // Without the face-down piles in front of the dealt ones there is nothing to turn over.
    if (std::ssize(_houseSprites) < std::ptrdiff_t{2} * kDealtPiles) {
        for (HouseSprite* pile : _houseSprites)
            pile->setVisible(true);
        redraw();
        _twin->animationIdle = true;
        return;
    }

    sounds().playCardComingEffect();
    // Copied before the erase. Afterwards, the same index leads to a back in `backs` and to its
    // dealt pile in _houseSprites.
    const std::vector<HouseSprite*> backs(_houseSprites.begin(), _houseSprites.begin() + kDealtPiles);
    _houseSprites.erase(_houseSprites.begin(), _houseSprites.begin() + kDealtPiles);
    for (int index = 0; index < kDealtPiles; ++index) {
        HouseSprite* back = backs[index];
        // The touch state must not keep a pointer to a back that is about to go.
        forgetSprite(back);
        const auto reveal = [this, index, back, dealt = Weak(_houseSprites[index])] {
            back->removeFromParent();
            if (dealt) {
                dealt->setPosition(back->getPosition());
                dealt->redraw();
                dealt->setVisible(true);
            }
            if (index == kDealtPiles - 1)
                _twin->animationIdle = true;
        };
        // The backs turn one after another: the last waits 0.2 * 3 = 0.6 seconds and is done at
        // 0.8, when its reveal raises the idle flag.
        back->runAction(act::sequence(act::delay(kTurnOverSeconds * static_cast<float>(index)), turnOver(), reveal));
    }
    savePreviousHouseSpriteScale();
}

void TableSprite::animateHandSprite(Node* node, Vec2 point, float delay, bool setIdle) {
    // Faded to nothing in no time before it is shown, so the node does not flash up at full
    // strength.
    const Action appear = act::sequence(act::delay(delay), act::fadeTo(0, 0), act::show());
    // Reads the opacity now, before the fade to 0 has run, so it is the value to return to.
    const Action fadeIn = act::fadeTo(kFadeInSeconds, node->getOpacity());
    for (Node* child : node->getChildren())
        child->runAction(act::sequence(appear, fadeIn));
    // With |=, a false setIdle leaves the flag as it is and never lowers it.
    node->runAction(act::sequence(appear, act::spawn(act::moveTo(kFadeInSeconds, point), fadeIn),
                                  act::call(guarded(this, [this, setIdle] { _twin->animationIdle |= setIdle; }))));
}
