// The finger that shows what to touch next.
#include "tutorial/VexloTutorialLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"

using namespace engine;

namespace {

// The given point lies at the top of the picture, 30% in from its left: for one 100 wide, 30 from
// the left edge.
constexpr Vec2 kFingertip{0.3f, 1};
constexpr float kFrameSeconds = 0.2f;
/// Of the card's height.
constexpr float kCardRaise = 0.3f;

/// A played card has landed by then.
constexpr float kFlightSeconds = 1;
constexpr float kPauseBeforeEarning = 2;

} // namespace

// Adds a finger without looking for an old one, so callers must remove that first.
void VexloTutorialLayer::animateFinger(Vec2 point) {
    add(Sprite::create("hand_1.png"),
        {.at = point, .anchor = kFingertip, .z = tutorialTag::kFinger, .tag = tutorialTag::kFinger})
        ->runAction(act::forever(act::animate({"hand_1.png", "hand_2.png"}, kFrameSeconds)));
}

void VexloTutorialLayer::putFingerOnCard(CardValue value, CardSuit suit) {
    removeFingerSprite();
    CardSprite* card = getCardInHand(value, suit);
    if (!card)
        return;
    _selectedCard = card;
    // The card is raised before its position is read, so the finger points at the raised card. A
    // card 200 high goes up by 60.
    card->setPositionY(card->getPositionY() + kCardRaise * card->getBoxHeight());
    animateFinger(_mySeat->toWorld(card->getPosition()));
    // The frame is as large as the card on screen, but as a child it is scaled with the card. The
    // inverse cancels that: at a card scale of 0.5, a frame of 100 is scaled by 2 and stays 100.
    card->add(NineSlice::create("vexlo_tutorial_yellow_outer.png", card->getBoundingBox().size),
              {.at = {0, 0},
               .anchor = anchor::kBottomLeft,
               .scale = 1 / card->getScale(),
               .z = tutorialTag::kHighlight,
               .tag = tutorialTag::kHighlight});
}

void VexloTutorialLayer::putFingerOnHouseVal(CardValue value) {
    removeFingerSprite();
    if (const HouseSprite* pile = getHouseWithVal(value)) {
        animateFinger(_floor->toWorld(pile->getPosition()));
        _step = TouchState::LooseFive; // The later steps with a pile overwrite it.
    }
}

void VexloTutorialLayer::putFingerOnGameLayerButton(int tag) {
    removeFingerSprite();
    if (const Node* button = getChildByTag(tag))
        animateFinger(button->getPosition());
}

// The step begins even if the card isn't found and no finger shows.
void VexloTutorialLayer::askForCard(CardValue value, CardSuit suit, TouchState step) {
    putFingerOnCard(value, suit);
    _step = step;
}

void VexloTutorialLayer::askForButton(int tag, TouchState step) {
    putFingerOnGameLayerButton(tag);
    _step = step;
}

void VexloTutorialLayer::animateFingerOnCard(CardValue value, CardSuit suit, float delay, TouchState next) {
    runAfter(delay, [=, this] { askForCard(value, suit, next); });
}

void VexloTutorialLayer::animateFingerOnHouseVal(CardValue value) {
    runAfter(kFlightSeconds, [this, value] {
        putFingerOnHouseVal(value);
        // Must come after putFingerOnHouseVal(), which sets LooseFive when it finds the pile.
        _step = TouchState::CementedEleven;
    });
}

void VexloTutorialLayer::animateFingerOnDoneButton() {
    runAfter(kFlightSeconds, [this] { askForButton(tableTag::kDoneButton, TouchState::ConfirmHouse); });
}

// The step begins together with the finger. Until then it stays at None, where finishPileTouch()
// has left it, and a touch on the earned pile does nothing.
void VexloTutorialLayer::animateFingerOnEarnedButton(TouchState next) {
    removeFingerSprite();
    runAfter(kPauseBeforeEarning, [this, next] {
        if (const EarnedSprite* box = _floor->earnedPile(true)) {
            animateFinger(box->getWorldBox().center());
            _step = next;
        }
    });
}
