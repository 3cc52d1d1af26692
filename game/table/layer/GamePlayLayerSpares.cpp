// Controls that the table doesn't show at present.
#include "table/layer/GamePlayLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "talk/CFriend.h"
#include "talk/CJabber.h"
#include "tutorial/GameHelpLayer.h"

using namespace engine;
using namespace tableServices;

// Runs the extra controls around the table: replay, a half-circle timer, the deck, the rules,
// sound, buzz and leaving. Most are children of the layer that are found again by their tag, so
// showing and hiding share no other state. Replay is the longest path: it rebuilds the table as it
// was before the other player's move, gives that player a card back, then applies the move to the
// data and animates it on the new floor.
void GamePlayLayer::replayButtonTapped() {
    sounds().playButtonClickEffect();
    cancelLastMove();
    if (!_floor || _twin->playerMoveInfo.steps.empty() || !_twin->animationIdle)
        return;
    // A copy, so that the id holds whatever the restoring does to playerMoveInfo.
    const std::string mover = _twin->playerMoveInfo.player;
    _floor->ClearAllSprites();
    _twin->restoreHousesFromRestorationHouses(); // Builds a new floor and new seats.

    // The game data and the seat keep separate hands, so the extra back goes into both. The seat
    // is looked up only now, since the earlier ones have been replaced.
    if (Hand* hand = _twin->getOtherPlayerHand(mover))
        hand->addHiddenBacks(1);
    if (PlayerHandSprite* seat = getPlayerHandSprite(mover)) {
        seat->hand.addHiddenBacks(1);
        seat->restoreHand(true);
    }
    _twin->ApplyMoves(0);
    _twin->setHousesOnTable(true);
    _twin->saveRestorationHouses();
    _floor->PlayOtherPlayerMoveAnimation(mover);
    hideReplayButton();
}

void GamePlayLayer::hideReplayButton() {
    removeChildByTag(tableTag::kReplayButton);
}

void GamePlayLayer::startAnimatingSemiCircle(Vec2, double start, double end) {
    constexpr int kTimerTag = 90;
    constexpr float kSeconds = 60;
    constexpr float kHalfCircle = 50;
    Node* holder = replaceChild(Sprite::create("green.png"), 0, tableTag::kSemiCircle);
    holder->setPosition(_visibleSize.at(0.5f, 5.0f / 6));
    auto* timer = holder->add(ProgressTimer::createRadial(Sprite::create("red.png")),
                              {.at = holder->getCenter(), .tag = kTimerTag});
    timer->setMidpoint({0.000001, 0.5});
    timer->setRotation(-90);
    // The ring fills to 50 percent in 60 seconds, so a longer span starts part of the way: 120
    // seconds give (1 - 60 / 120) × 50 = 25. An end that isn't after the start gives 0, which also
    // avoids dividing by zero.
    timer->setPercentage(end > start ? static_cast<float>((1 - kSeconds / (end - start)) * kHalfCircle) : 0);
    timer->runAction(act::progressTo(kSeconds, kHalfCircle));
}

void GamePlayLayer::stopAnimatingSemiCircle() {
    removeChildByTag(tableTag::kSemiCircle);
}

// Leaves `_mySeat` null and `_seats` empty until createSeats runs again.
void GamePlayLayer::clearGameScreen() {
    using namespace tableTag;
    removeTemporaryObjectsFormScene();
    for (const int tag : {kCancelButton, kDoneButton, kBuzzButton, kReplayButton, kCardDeck, kHelpButton, kSoundButton})
        removeChildByTag(tag);
    clearPlayerHandSpritesArray();
}

void GamePlayLayer::showCardsDeck() {
    // Takes away an earlier deck, so that repeated calls don't pile them up.
    hideCardsDeck();
    add(CardSprite::spriteWithCard(Card::hiddenBack()), {.at = _visibleSize.at(0, 1),
                                                         .anchor = anchor::kTopLeft,
                                                         .scale = 0.5f,
                                                         .z = tableTag::kCardDeck,
                                                         .tag = tableTag::kCardDeck});
}

void GamePlayLayer::hideCardsDeck() {
    removeChildByTag(tableTag::kCardDeck);
}

void GamePlayLayer::helpButtonTapped() {
    // The layer is made once and kept; a later tap only puts it back at the origin.
    if (!_rulesDemo)
        _rulesDemo = add(GameHelpLayer::initWithAnimationType(VexloHelpAnimationType::HELP_ANIMATION_ALL),
                         {.z = tableTag::kRulesDemo, .tag = tableTag::kRulesDemo});
    if (_rulesDemo)
        _rulesDemo->setPosition({});
}

void GamePlayLayer::hideHelpButton() {
    removeChildByTag(tableTag::kHelpButton);
}

void GamePlayLayer::soundButtonTapped() {
    // A tap does nothing while the button is still running an action.
    if (const Node* button = getChildByTag(tableTag::kSoundButton); button && button->getNumberOfRunningActions() == 0)
        audio().unloadEffect("Tick.wav");
}

void GamePlayLayer::hideSoundbutton() {
    removeChildByTag(tableTag::kSoundButton);
}

void GamePlayLayer::buzzButtonTapped() {
    // Without a friend at the table or a running Jabber the tap is silently ignored.
    if (_twin->tableFriend && CJabber::isJabberInitialised())
        CJabber::getInstance()->SendMessageW(_twin->tableFriend->GetJid(), "!!!BUZZ!!!");
}

void GamePlayLayer::hideBuzzButton() {
    removeChildByTag(tableTag::kBuzzButton);
}

// The back button isn't among the tags that clearGameScreen goes through.
void GamePlayLayer::hideBackButton() {
    removeChildByTag(tableTag::kBackButton);
}

void GamePlayLayer::homeButtonPressed() {
    core().LeaveTable(true, _twin->gameId);
}
