// Touches on the floor, and the buttons that go with a move.
#include "table/layer/GamePlayLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"

using namespace engine;
using namespace tableServices;

namespace {

/// A finger or a mouse that strays no further than this has tapped, not dragged.
constexpr float kTapSlop = 10;

} // namespace

// The three touch handlers share _touchStart: began sets it, and moved clears it once the touch
// has become a drag. It is reset here so that nothing is left over from an earlier time on screen.
void GamePlayLayer::addEvent() {
    _touchStart.reset();
    addKeyListener([this](KeyEvent& event) { onKeyReleased(event); });
    addTouchListener({.began = [this](Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](Touch& touch) { onTouchEnded(touch); }});
}

/// Nothing is built on a floor that is about to change.
bool GamePlayLayer::takesFloorTouches() const {
    // Each handler asks this anew, because an item can join the queue while a finger is down. The
    // rest of that touch is then ignored, its release included.
    return _floor && _mySeat && _twin->animationIdle && _twin->animationQueue.empty();
}

bool GamePlayLayer::onTouchBegan(const Touch& touch) {
    if (!takesFloorTouches() || !_floor->getBoundingBox().contains(toLocal(touch.location)))
        return false;
    _touchStart = touch.location;
    _floor->touchBeginAtLocation(toLocal(touch.location));
    return true;
}

void GamePlayLayer::onTouchMoved(const Touch& touch) {
    // Once cleared, the start isn't set again until the next touch, so a drag stays a drag even if
    // the finger returns. At a distance of 8 nothing reaches the floor; at 12 the start is cleared
    // and this same call already passes the move on.
    if (_touchStart && _touchStart->distance(touch.location) > kTapSlop)
        _touchStart.reset();
    if (!_touchStart && takesFloorTouches())
        _floor->touchMovedAtLocation(toLocal(touch.location));
}

void GamePlayLayer::onTouchEnded(const Touch& touch) {
    if (!takesFloorTouches())
        return;
    const Vec2 point = toLocal(touch.location);
    // A release outside the floor first drops the picked card and redraws the hand. The floor is
    // still told of the end, so that it can finish the touch that it saw begin.
    if (!_floor->getBoundingBox().contains(point)) {
        _floor->setSelectedCardOnTouch(nullptr, true);
        _mySeat->redraw();
    }
    _floor->touchEndedAtLocation(point, false);
    if (auto* sound = getChildByTag<Sprite>(tableTag::kSoundButton); sound && sound->getBoundingBox().contains(point))
        soundButtonTapped();
}

void GamePlayLayer::CardSpriteMoved(CardSprite* card, Vec2 point) {
    if (_floor)
        _floor->CardSpriteMoved(card, point);
}

bool GamePlayLayer::CardSpriteReleased(CardSprite* card, Vec2 point) {
    return _floor && _floor->CardSpriteReleased(card, point);
}

// Tests neither pointer, so the caller must make sure that both my seat and the floor exist.
void GamePlayLayer::forgetSelection() {
    _mySeat->clearPreviousSelectedCardSprite();
    _floor->clearPreviousSelectedHouseSprite();
}

void GamePlayLayer::addTransparentLayer() {
    // Replacing the older cover means that repeated calls leave just one, and a single
    // removeTransparentLayer lifts it.
    swallowAllTouches(replaceChild(ColorLayer::create(color::kClear), tableZ::kOverlay, tableTag::kTouchBlocker));
}

void GamePlayLayer::removeTransparentLayer() {
    removeChildByTag(tableTag::kTouchBlocker);
    if (_floor)
        _floor->stopAllActionOnMydeck();
}

void GamePlayLayer::setGamePlayButtons() {
    const VexloGameState state = _twin->gameState;
    // In the first turn the buttons go to the player for whom the twin's dealer isn't set; the
    // dealer falls through and has them hidden.
    if (state == VexloGameState::MyTurn || (state == VexloGameState::FirstTurn && !_twin->dealer))
        return showMoveButtons();
    hideMoveButtons();
    hideSoundbutton();
}

void GamePlayLayer::SetButtonsForMyTurn() {
    removeTemporaryObjectsFormScene();
    hideBuzzButton();
    setGamePlayButtons();
}

void GamePlayLayer::SetButtonsForHisTurn() {
    removeTemporaryObjectsFormScene();
    hideReplayButton();
    setGamePlayButtons();
    if (_mySeat)
        _mySeat->redraw();
    stopAnimatingDoneButton();
}

void GamePlayLayer::addMoveButton(const std::string& picture, int tag, float side, Done tapped) {
    if (!_floor || !_mySeat)
        return;
    Node* button = replaceChild(Button::create(picture, std::move(tapped)), tableZ::kButton, tag);
    // Places the two buttons symmetrically about the hand. On a screen 1000 wide, with a holder of
    // 200 and a button of 80, the right one is at 500 + 180 = 680 and the left one at 320.
    button->setPosition({_visibleSize.width / 2 + side * (_mySeat->getHolder()->getWidth() / 2 + button->getWidth()),
                         _floor->getPositionY() - _floor->getHeight() / 2 + 0.42f * button->getHeight()});
}

void GamePlayLayer::showDoneButton() {
    addMoveButton(UIImagePaths::OK_BUTTON(), tableTag::kDoneButton, 1, [this] { doneButtonTapped(); });
}

void GamePlayLayer::showCancelbutton() {
    // Cancel is kept if it is there, whereas Done is rebuilt each time and so starts with its
    // plain picture and size.
    if (!getChildByTag(tableTag::kCancelButton))
        addMoveButton(UIImagePaths::CANCEL(), tableTag::kCancelButton, -1, [this] { cancelMoveButtonTapped(); });
}

void GamePlayLayer::hideDonebutton() {
    removeChildByTag(tableTag::kDoneButton);
}

void GamePlayLayer::hideCancelbutton() {
    removeChildByTag(tableTag::kCancelButton);
}

void GamePlayLayer::showMoveButtons() {
    showDoneButton();
    showCancelbutton();
}

void GamePlayLayer::hideMoveButtons() {
    hideDonebutton();
    hideCancelbutton();
}

void GamePlayLayer::stopAnimatingDoneButton() {
    auto* done = getChildByTag<Sprite>(tableTag::kDoneButton);
    // The flag is taken only when there is a button, so a second call has nothing to undo.
    if (!done || !std::exchange(_donePulsing, false))
        return;
    done->setScale(1);
    done->stopAllActions();
    done->setPicture(UIImagePaths::OK_BUTTON());
    audio().unloadEffect("Tick.wav");
}

void GamePlayLayer::createSortButton() {
    Vec2 place;
    Node* button = createSortButtonAndReturnPositionToMoveAnimation(place);
    button->setPosition(place);
}

Node* GamePlayLayer::createSortButtonAndReturnPositionToMoveAnimation(Vec2& position) {
    auto* button = Button::create("vexlo_sort_btn.png", [this] { sortButtonTapped(); });
    button->setSliced(true);
    // Without a seat the hand's height counts as zero, and the button rests near the bottom of the
    // screen.
    position = Vec2(_visibleSize.width, _mySeat ? _mySeat->getBoxHeight() : 0) + button->pointAt(-0.6f, 0.5f);
    button->setPosition({position.x, -button->getHeight() / 2});
    return replaceChild(button, tableZ::kButton, tableTag::kSortButton);
}

void GamePlayLayer::sortButtonTapped() {
    sounds().playButtonClickEffect();
    if (!_mySeat)
        return;
    // Highest value first, with equal values keeping their order: 5 of spades, 9, 5 of hearts
    // becomes 9, 5 of spades, 5 of hearts. The twin's hand is sorted as well as the sprites, so
    // that a screen rebuilt from the twin starts from the sorted cards.
    std::ranges::stable_sort(_twin->getMyPlayerHand()->cards, std::greater(), &Card::value);
    _mySeat->sortHandCards();
    _floor->setSelectedCardOnTouch(nullptr, false); // A picked card has sunk back among the others.
    core().setSortButtonTapped(true);
}
