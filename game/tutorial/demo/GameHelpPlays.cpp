// The three demos. Each step is one sequence of the finger, whose last action starts the next step.
#include "tutorial/GameHelpLayer.h"

#include "engine/Engine.h"
#include "table/UIImagePaths.h"
#include "table/sprites/CardSprite.h"
#include "tutorial/demo/HelpHouseSprite.h"
#include "ui/kit/Fonts.h"

using namespace engine;
using enum MOVE_TYPE;

namespace {

constexpr float kReachSeconds = 1;
constexpr float kCarrySeconds = 2;
constexpr float kTurnSeconds = 0.5f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kPulseSeconds = 0.4f;

constexpr float kTextSize = 22;
constexpr float kPickedCardScale = 1.5f;
constexpr float kEarnedCardScale = 0.9f;
constexpr int kCaptionZ = 2;
// Above the houses that setTableSpriteAndHouses() lays out, whose depths run from 1 to 4.
constexpr int kPlayedHouseZ = 5;

Action rest() {
    return act::delay(1);
}

} // namespace

void GameHelpLayer::showAnimationText(const std::string& text) {
    add(Label::create(text, font::kRegular, kTextSize, color::kYellow), {.at = pointAt(0.5f, 0.8f), .z = kCaptionZ});
}

void GameHelpLayer::showTapAtPosition(Vec2 point) {
    // At most one marker exists at a time. Each one removes itself after three pulses, 3 * 0.4 =
    // 1.2 seconds, which is longer than a rest(), so the next tap can come before that.
    removeChildByTag(helpTag::kTapMarker);
    const Action grow = act::scaleTo(kPulseSeconds, 1.2f);
    add(Sprite::create(UIImagePaths::CIRCLE()), {.at = point, .z = helpTag::kTapMarker, .tag = helpTag::kTapMarker})
        ->runAction(act::sequence(grow, act::scaleTo(kPulseSeconds, 0.4f), grow, act::removeSelf()));
}

// reset() has to come first: it removes all children, which would take the caption along, and it
// puts the menu back that the next call hides. It also replaces the sprites in _props, so a demo
// may read them only after this.
void GameHelpLayer::beginDemo(const std::string& caption) {
    reset();
    hideAnimationButtons();
    showAnimationText(caption);
}

Action GameHelpLayer::tap() {
    // The position is read when the step runs, not when the sequence is built, so the marker
    // appears wherever the finger has got to by then.
    return [this] { showTapAtPosition(_props.finger->getPosition()); };
}

// Must be the last action of a sequence, as the reset() behind setAnimationType() removes the
// finger that runs it. Whatever type the layer had before, the menu then offers all three demos.
Action GameHelpLayer::endDemo() {
    return act::sequence(rest(), [this] { setAnimationType(VexloHelpAnimationType::HELP_ANIMATION_ALL); });
}

// Finger and node run the same move side by side: pickUp starts it on the node and takes no time,
// then the finger follows its own. The node first jumps to the finger, so that both start from one
// point. Both have to be children of the layer for the positions to agree.
Action GameHelpLayer::carry(Node* node, Vec2 to) {
    const Action move = act::moveTo(kCarrySeconds, to);
    const auto pickUp = [this, node, move] {
        node->setPosition(_props.finger->getPosition());
        node->runAction(move);
    };
    return act::sequence(pickUp, move);
}

void GameHelpLayer::PlayBidAnimation() {
    beginDemo("How to bid...");
    showBidButton();
    const auto pick = [this] { _props.bidCard->runAction(act::scaleTo(kGrowSeconds, kPickedCardScale)); };
    // Runs alongside the sequence below: the finger turns during the first half second of its
    // one-second reach.
    _props.finger->runAction(act::rotateTo(kTurnSeconds, 90));
    _props.finger->runAction(act::sequence(act::moveTo(kReachSeconds, _props.bidCard->getPosition()), tap(), pick,
                                           rest(), act::moveTo(kCarrySeconds, _props.bidButton->getPosition()), tap(),
                                           endDemo()));
}

void GameHelpLayer::PlayMoveAnimation() {
    beginDemo("How to play move...");
    showOkButton();
    showCancelButton();
    PlayAnimation(_props.moveList, _props.moveCard, MOVE_TYPE_MOVE);
}

void GameHelpLayer::PlayEarnedAnimation() {
    beginDemo("How to earn cards...");
    PlayAnimation(_props.earnList, _props.earnCard, MOVE_TYPE_EARN);
}

// Picks the next step from what is left, and playCard() and mergeFirstTwo() come back here with no
// card. The move demo starts with three houses, and the played card makes four; three merges leave
// one, and the finger taps OK. The earn demo goes the same way but ends in captureHouse().
void GameHelpLayer::PlayAnimation(Houses houses, CardSprite* card, MOVE_TYPE type) {
    if (houses.empty())
        return;
    if (card)
        playCard(std::move(houses), card, type);
    else if (houses.size() > 1)
        mergeFirstTwo(std::move(houses), type);
    else if (type == MOVE_TYPE_MOVE && _props.okButton)
        _props.finger->runAction(
            act::sequence(act::moveTo(kCarrySeconds, _props.okButton->getPosition()), tap(), endDemo()));
    else if (type == MOVE_TYPE_EARN)
        captureHouse(houses.front());
}

void GameHelpLayer::playCard(Houses houses, CardSprite* card, MOVE_TYPE type) {
    // Runs long after playCard() has returned, so it holds its own copy of the list. It is mutable
    // because the new house goes into that copy; the lists in _props keep their contents.
    const auto lay = [this, houses, card, type]() mutable {
        std::erase(_props.hand, card);
        card->removeFromParent();
        // At the front, since mergeFirstTwo() lifts the first house: the played card is the first
        // to be carried on.
        houses.insert(houses.begin(), addHouse({CardSprite::spriteWithCard(card->card())}, kPlayedHouseZ));
        redrawHouses();
        _props.finger->runAction(act::sequence(rest(), [this, houses, type] { PlayAnimation(houses, nullptr, type); }));
    };
    _props.finger->runAction(act::sequence(act::moveTo(kReachSeconds, card->getPosition()), tap(), rest(),
                                           carry(card, pointAt(0.5f, 0.35f)), tap(), lay));
}

void GameHelpLayer::mergeFirstTwo(Houses houses, MOVE_TYPE type) {
    HelpHouseSprite* moved = houses[0];
    HelpHouseSprite* target = houses[1];
    if (!moved || !target)
        return;
    // removeHouse() cleans only the lists in _props, so this copy has to drop the moved house
    // itself before the next step reads it.
    houses.erase(houses.begin());
    const auto merge = [this, moved, target] {
        for (const CardSprite* card : moved->cards())
            target->addCard(CardSprite::spriteWithCard(card->card()));
        removeHouse(moved);
    };
    moved->setLocalZOrder(kPlayedHouseZ); // Over the pile that it lands on.
    // carry() puts the node where the finger is, so without this the pile would jump to the
    // finger.
    _props.finger->setPosition(moved->getPosition());
    _props.finger->runAction(act::sequence(rest(), carry(moved, target->getPosition()), tap(), merge, rest(),
                                           [this, houses, type] { PlayAnimation(houses, nullptr, type); }));
}

void GameHelpLayer::captureHouse(HelpHouseSprite* house) {
    Node* pile = _props.earnedPile;
    const auto pocket = [this, house, pile] {
        removeHouse(house);
        pile->add(Sprite::create("Card_background.png"), {.at = pile->getCenter(), .scale = kEarnedCardScale});
        // The points of the nine and the four of spades, on a plate that sets them off from the card's pattern.
        auto* points = Label::create("13", font::kRegular, kTextSize);
        const Placement aboveMiddle{.at = pile->getCenter(), .anchor = anchor::kBottom};
        pile->add(ColorLayer::create(color::kBlack, points->getContentSize().scaled(1.5f, 1)), aboveMiddle);
        pile->add(points, aboveMiddle);
    };
    // The finger isn't placed first, as the last merge left it on this very house.
    _props.finger->runAction(act::sequence(carry(house, pile->getWorldBox().center()), tap(), pocket, endDemo()));
}
