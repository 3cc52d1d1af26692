// The touch filter: it takes every touch, and hands on only the one that the step asks for.
#include "tutorial/VexloTutorialLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"

#include <string>

using namespace engine;
using enum TouchState;

namespace {

constexpr CardValue kFive{5};
constexpr CardValue kSeven{7};

// What the game scores for my earns: the 7 of spades, then the queen of spades with a zirn, since the floor is left
// empty in mid-play.
constexpr int kSevenOfSpadesPoints = 7;
constexpr int kQueenOfSpadesPoints = 12;
constexpr int kZirnPoints = 50;
constexpr int kPointsAfterSevens = kSevenOfSpadesPoints;
constexpr int kPointsAfterZirn = kPointsAfterSevens + kQueenOfSpadesPoints + kZirnPoints;

constexpr float kMergeSeconds = 1.8f;
constexpr float kEarnedPointsDelay = 2;
constexpr float kCompletionDelay = 4;
constexpr int kAskForDoneAction = 1;

/// The card of my hand that a step asks for, and the step that follows.
struct CardStep {
    TouchState step;
    CardValue value;
    CardSuit suit;
    TouchState next;
};

constexpr CardStep kCardSteps[] = {
    {QueenToBid, kQueen, CardSuit::Spade, BidButton},
    {SevenToBuild, kSeven, CardSuit::Diamond, LooseFive},
    {FourToBuild, CardValue{4}, CardSuit::Club, SevenToBuildOn},
    {SevenToEarn, kSeven, CardSuit::Spade, LooseSeven},
    {QueenToEarn, kQueen, CardSuit::Spade, HouseOfTwelve},
};

/// Null unless the step asks for a card.
const CardStep* cardStepOf(TouchState step) {
    const CardStep* found = std::ranges::find(kCardSteps, step, &CardStep::step);
    return found == std::end(kCardSteps) ? nullptr : found;
}

/// The value of the pile that the step asks for, if it asks for one.
std::optional<CardValue> pileOf(TouchState step) {
    switch (step) {
    case LooseFive:
        return kFive;
    case SevenToBuildOn:
    case LooseSeven:
        return kSeven;
    case CementedEleven:
        return kJack;
    case HouseOfTwelve:
        return kQueen;
    default:
        return std::nullopt;
    }
}

} // namespace

void VexloTutorialLayer::setTransparentLayer() {
    removeTouchLayer();
    acceptTouchesToProcess(
        add(ColorLayer::create(color::kClear), {.z = tutorialTag::kTouchFilter, .tag = tutorialTag::kTouchFilter}));
}

void VexloTutorialLayer::acceptTouchesToProcess(Node* node) {
    // A touch counts where it began. Were it to end off its pile, the floor would drop the move that the script needs.
    node->addTouchListener({.began = [this](Touch& touch) { return filterTouch(touch.location); },
                            .ended = [this](Touch& touch) { finishTouch(touch.startLocation); }});
}

/// False lets the touch through to the table.
bool VexloTutorialLayer::filterTouch(Vec2 location) {
    _touchAccepted = false;
    if (_settingsButton && _settingsButton->getBoundingBox().contains(location)) {
        createExitLayer();
    } else if (cardStepOf(_step)) {
        _touchAccepted = cardTouchFromHand(location);
    } else if (pileOf(_step)) {
        _touchAccepted = houseTouchFromFloor(location);
    } else if (_step == PocketSevens || _step == PocketTwelve) {
        _touchAccepted = isMyEarnedDeckTouched(location);
    } else if (_step == BidButton) {
        return !isButonTouched(location, tableTag::kBidControls);
    } else if (_step == ConfirmInvalidMove && isButonTouched(location, tableTag::kDoneButton)) {
        _touchAccepted = true;
        removeFingerSprite();
    } else if (_step == ConfirmHouse && isButonTouched(location, tableTag::kDoneButton)) {
        passTouchToDone();
        return false;
    }
    return true;
}

void VexloTutorialLayer::passTouchToDone() {
    removeFingerSprite();
    _step = None;
    // A finger that slides off the button hasn't pressed it, and with no step it never could again.
    getChildByTag<Control>(tableTag::kDoneButton)->onTouch([this](Node*, TouchPhase phase) {
        if (phase == TouchPhase::Cancelled)
            askForButton(tableTag::kDoneButton, ConfirmHouse);
    });
}

void VexloTutorialLayer::finishTouch(Vec2 location) {
    if (!std::exchange(_touchAccepted, false))
        return;
    if (cardStepOf(_step)) {
        cardSpriteTouchEnd(_selectedCard);
    } else if (pileOf(_step)) {
        finishPileTouch(location);
    } else if (_step == ConfirmInvalidMove) {
        showInvalidMoveMessage();
    } else if (_step == PocketSevens && earnPile(kSeven)) {
        _twin->setMyEarnedPoints(std::to_string(kPointsAfterSevens));
        _floor->updateMyEarnedPointsLabel();
        showEarnedSuccessfullMessage(kEarnedPointsDelay);
    } else if (_step == PocketTwelve && earnPile(kQueen)) {
        _twin->setMyEarnedPoints(std::to_string(kPointsAfterZirn));
        _floor->updateMyEarnedPointsLabel();
        runAfter(kCompletionDelay, [this] { showTutorialCompletedMessage(); });
    }
}

void VexloTutorialLayer::cardSpriteTouchEnd(CardSprite*) {
    const CardStep* card = cardStepOf(_step);
    if (!card)
        return;
    if (const std::optional<CardValue> pile = pileOf(card->next))
        putFingerOnHouseVal(*pile);
    else
        putFingerOnGameLayerButton(tableTag::kBidControls);
    if (card->next != LooseFive) // The finger has begun that step itself, if it found the pile.
        _step = card->next;
}

void VexloTutorialLayer::finishPileTouch(Vec2 location) {
    _floor->touchEndedAtLocation(location, false);
    removeFingerSprite();
    switch (std::exchange(_step, None)) {
    case LooseFive:
        return animateFingerOnDoneButton();
    case SevenToBuildOn:
        return animateFingerOnHouseVal(kJack);
    case CementedEleven:
        // The pile may be touched again meanwhile, and Done must be asked for only once.
        _step = CementedEleven;
        stopActionByTag(kAskForDoneAction);
        return runAfter(
            kMergeSeconds, [this] { askForButton(tableTag::kDoneButton, ConfirmInvalidMove); }, kAskForDoneAction);
    case LooseSeven:
        return animateFingerOnEarnedButton(PocketSevens);
    case HouseOfTwelve:
        return animateFingerOnEarnedButton(PocketTwelve);
    default:
        return;
    }
}

bool VexloTutorialLayer::earnPile(CardValue value) {
    _step = None;
    HouseSprite* pile = getHouseWithVal(value);
    if (!pile)
        return false;
    hideMoveButtons();
    removeFingerSprite();
    _floor->AddHouseInMyDeck(pile);
    _mySeat->redraw();
    return true;
}

CardSprite* VexloTutorialLayer::getCardInHand(CardValue value, CardSuit suit) const {
    return _mySeat ? _mySeat->CardSpriteForCard(Card(value, suit)) : nullptr;
}

CardSprite* VexloTutorialLayer::getCardToTouchProcess() const {
    const CardStep* allowed = cardStepOf(_step);
    return allowed ? getCardInHand(allowed->value, allowed->suit) : nullptr;
}

HouseSprite* VexloTutorialLayer::getHouseToTouchProcess() const {
    const std::optional<CardValue> allowed = pileOf(_step);
    return allowed ? getHouseWithVal(*allowed) : nullptr;
}

HouseSprite* VexloTutorialLayer::getHouseWithVal(CardValue value) const {
    const std::vector<HouseSprite*>& piles = _floor->houseSprites();
    const auto found = std::ranges::find(piles, value, [](const HouseSprite* pile) { return pile->house.value; });
    return found == piles.end() ? nullptr : *found;
}

bool VexloTutorialLayer::cardTouchFromHand(Vec2 location) {
    CardSprite* card = getCardToTouchProcess();
    if (!card)
        return false;
    _selectedCard = card;
    if (!card->getBoundingBox().contains(convertWorldSpaceToPlayerHand(card, location)))
        return false;
    _mySeat->touchBeginAtLocation(location, card);
    return true;
}

bool VexloTutorialLayer::houseTouchFromFloor(Vec2 location) {
    const HouseSprite* pile = getHouseToTouchProcess();
    if (!pile || !pile->getBoundingBox().contains(convertWorldSpaceToFloor(pile, location)))
        return false;
    _floor->touchBeginAtLocation(location);
    return true;
}

bool VexloTutorialLayer::isMyEarnedDeckTouched(Vec2 location) const {
    const EarnedSprite* box = _floor->earnedPile(true);
    return box && box->getBoundingBox().contains(_floor->toLocal(location));
}

bool VexloTutorialLayer::isButonTouched(Vec2 location, int tag) const {
    const Node* button = getChildByTag(tag);
    return button && button->containsWorldPoint(location);
}

Vec2 VexloTutorialLayer::convertWorldSpaceToPlayerHand(const CardSprite*, Vec2 point) const {
    return _mySeat->toLocal(point);
}

Vec2 VexloTutorialLayer::convertWorldSpaceToFloor(const HouseSprite*, Vec2 point) const {
    return _floor->toLocal(point);
}
