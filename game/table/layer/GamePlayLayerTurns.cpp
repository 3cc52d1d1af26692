// Whose turn it is, the bid, and the turn's clock.
#include "table/layer/GamePlayLayer.h"

#include "base/Text.h"
#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "tutorial/VexloTutorialLayer.h"

using namespace engine;
using namespace tableServices;
using enum VexloGameState;

// Turns the announcements of bids and turns into `_twin->gameState`, the seats' turn rings, sounds
// and buttons. A bid turn gives BidDeclare when it is mine and BidWait otherwise; bidButtonTapped
// sends my bid, and onBidValue takes in the announced one and goes on to WaitingForMove. A
// player's turn clears the last turn's clock and buttons before beginTurn chooses between MyTurn
// and WaitingForMove.
void GamePlayLayer::onPlayerTurn(const PlayerTurnListenerStruct& turn) {
    // Stops all sound effects too, so it has to come before playTurnEffect, which it would cut
    // short.
    unscheduleTickTick();
    hideMoveButtons();
    // Must precede beginTurn, or it would remove the ring that has just been started.
    removeAllTurnProgressTimer();
    beginTurn(turn);
    if (_twin->gameState != MyTurn)
        return;
    sounds().playTurnEffect();
    sounds().playVibration();
    // The buttons have just gone, and a turn that is announced twice changes no state.
    if (_lastHandledState == MyTurn)
        setGamePlayButtons();
}

void GamePlayLayer::beginTurn(const PlayerTurnListenerStruct& turn) {
    // A player without a seat here gets no ring, but the state still changes.
    if (PlayerHandSprite* seat = getPlayerHandSprite(turn.player))
        seat->showPlayerTurnProgressTimer(turn.start, turn.end);
    if (!core().isMe(turn.player))
        return _twin->setGameState(WaitingForMove);
    forgetSelection();
    _twin->gameState = MyTurn;
    _floor->savePreviousHouseSpriteScale();
}

void GamePlayLayer::onBidTurn(const BidTurnListenerStruct& turn) {
    beginBidTurn(turn);
    hideMoveButtons();
}

void GamePlayLayer::beginBidTurn(const BidTurnListenerStruct& turn) {
    const bool mine = core().isMe(turn.bidder);
    _twin->bidderId = turn.bidder;
    _twin->gameState = mine ? BidDeclare : BidWait;
    if (mine) {
        _twin->myBidTurn = true;
        _twin->bid = 0; // Or Bid would send that of the last round.
    }
    if (PlayerHandSprite* seat = mine ? _mySeat : getPlayerHandSprite(turn.bidder))
        seat->showPlayerTurnProgressTimer(turn.start, turn.end);
}

void GamePlayLayer::showBidRedealButton() {
    // Both the bid button and the redeal shade carry this tag, so whichever is up blocks a second
    // one.
    if (getChildByTag(tableTag::kBidControls) || !_mySeat)
        return;
    const auto canBeBid = [](const Card& card) { return card.value >= kLowestHouseValue; };
    // One card high enough for a house is enough to offer the bid; only a hand without any is
    // offered a redeal.
    if (std::ranges::any_of(_twin->getMyHandCards(), canBeBid)) {
        auto* bid = Button::create(UIImagePaths::BID_BUTTON(), [this] { bidButtonTapped(); });
        bid->setPosition(_mySeat->getBoundingBox().size.at(1, 1) - bid->pointAt(0.6f, 0.6f));
        addChild(bid, tableTag::kBidControls, tableTag::kBidControls);
        return;
    }
    hideTableStateNotification();
    add(ColorLayer::create(kShade), {.z = tableTag::kBidControls, .tag = tableTag::kBidControls})
        ->add(Button::create(UIImagePaths::REDEAL_BUTTON(), [this] { redealButtonTapped(); }),
              {.at = _visibleSize.at(0.5f, TableSprite::kCentreHeight)});
}

void GamePlayLayer::bidButtonTapped() {
    if (_twin->getMyHandCards().empty() || _twin->gameState != BidDeclare)
        return;
    // In the tutorial the bid is only checked there, and MakeBid isn't called from here.
    if (core().isTutorial()) {
        if (VexloTutorialLayer* tutorial = core().getTutorialLayer())
            tutorial->verifyBid(_twin->bid);
    } else if (_twin->bid < kLowestHouseValue) {
        hideTableStateNotification();
        core().showMessageAtScene("Please select a card greater than 8.");
    } else {
        removeTemporaryObjectsFormScene();
        core().MakeBid(_twin->gameId, _twin->bid);
        _mySeat->redraw();
    }
}

void GamePlayLayer::redealButtonTapped() {
    removeTemporaryObjectsFormScene();
    // The state goes back to BidDeclare before the request, so bidButtonTapped works again with
    // the new hand.
    _twin->gameState = BidDeclare;
    core().Redeal(_twin->gameId);
    schedulePump();
}

void GamePlayLayer::onBidValue(const BidValStruct& made) {
    _twin->gameState = WaitingForMove;
    // Stored first, because showBidValue reads it from `_twin`.
    _twin->bid = base::numberOrZero(made.bid);
    showBidValue();
    unscheduleTickTick();
    removeAllTurnProgressTimer();
    _floor->setBidValAndShow(_twin->bid);
}

void GamePlayLayer::showBidValue() {
    showWaitingForBidDialog("Bid value for this game is " + std::to_string(_twin->bid));
}

// At most one tick waits at a time, under a tag by which unscheduleTickTick can stop it.
void GamePlayLayer::scheduleTickTick(double delay) {
    stopActionByTag(tableTag::kTickAction); // After a redeal, the last bid turn's is still waiting.
    runAfter(
        static_cast<float>(delay), [this] { playTickTick(); }, tableTag::kTickAction);
}

void GamePlayLayer::playTickTick() {
    sounds().playTickTick();
}

void GamePlayLayer::unscheduleTickTick() {
    stopActionByTag(tableTag::kTickAction);
    sounds().stopAllEffect();
}

void GamePlayLayer::removeAllTurnProgressTimer() {
    for (const auto& [position, seat] : _seats)
        seat->removePlayerTurnProgressTimer();
}
