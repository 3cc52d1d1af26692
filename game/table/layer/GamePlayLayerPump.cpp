// The pump: shows the queued table events one at a time, each when the last has finished.
#include "table/layer/GamePlayLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/HouseSprite.h"
#include "ui/LayerManger.h"

using namespace tableServices;
using enum VexloGameState;

namespace {

// The least wait after the bets start. The idle flag, held down by the animation, may make it
// longer.
constexpr double kBootValueSeconds = 2;
/// The layer's action that waits from a result until the table is cleared for it.
constexpr int kResultAction = tableTag::kTickAction + 1;

} // namespace

// Clears the earlier schedules first, so calling it again does not leave two pumps running. Other
// timers scheduled on the layer go with them.
void GamePlayLayer::schedulePump() {
    unscheduleAll();
    schedule("pump", kPumpSeconds, [this] { update(); });
}

// Waits for the time that the last event asked for; takeNextItem checks the remaining conditions.
void GamePlayLayer::update() {
    if (now() > _twin->getnextItemProcessTime())
        ApplyAnimatedMoves();
}

// Takes one event at most and returns whether there was one. The state is checked after the event
// has been applied, since the event may have changed it.
bool GamePlayLayer::ApplyAnimatedMoves() {
    const std::optional<VexloAnimation> item = takeNextItem();
    if (!item)
        return false;
    applyItem(*item);
    CheckGameState();
    return true;
}

// Hands out the oldest event, or nothing while a flight is under way, a result is waiting, or the
// table is gone. Events stay queued in those cases and are not lost.
std::optional<VexloAnimation> GamePlayLayer::takeNextItem() {
    // After a forfeit there is no table to show it on.
    if (!_floor || !_mySeat || !_twin->animationIdle || _twin->animationQueue.empty())
        return std::nullopt;
    // Cards of the next round that were dealt now would be cleared away with the last one's.
    if (hasAction(kResultAction))
        return std::nullopt;
    VexloAnimation item = std::move(_twin->animationQueue.front());
    _twin->animationQueue.pop_front();
    return item;
}

// Takes the record type from the handler, so a case cannot pair a handler with the wrong type. An
// event without that record is skipped quietly.
template <class Record>
void GamePlayLayer::applyRecord(const VexloAnimation& item, void (GamePlayLayer::*handler)(const Record&)) {
    if (const Record* record = item.getItem<Record>())
        (this->*handler)(*record);
}

// Sends each event to its handler. The event has left the queue by now, so one that does nothing
// here is used up all the same.
void GamePlayLayer::applyItem(const VexloAnimation& item) {
    using Item = VexloAnimationEvent;
    switch (item.code) {
    case Item::MyCardsDealt:
        return applyRecord(item, &GamePlayLayer::onMyCardsDealt);
    case Item::OtherCardsDealt:
        return applyRecord(item, &GamePlayLayer::onOtherCardsDealt);
    case Item::FloorDealt:
        return applyRecord(item, &GamePlayLayer::onFloorDealt);
    case Item::MoveReceived:
        return applyRecord(item, &GamePlayLayer::onMoveReceived);
    case Item::MyMoveAccepted:
        // The ticking stops even if the event carries no record.
        unscheduleTickTick();
        return applyRecord(item, &GamePlayLayer::applyAcceptedMove);
    case Item::BidValueReceived:
        return applyRecord(item, &GamePlayLayer::onBidValue);
    case Item::PlayerTurn:
        return applyRecord(item, &GamePlayLayer::onPlayerTurn);
    case Item::BidTurn:
        return applyRecord(item, &GamePlayLayer::onBidTurn);
    case Item::SeatUpdated:
        return applyRecord(item, &GamePlayLayer::updateSeat);
    case Item::PlayerKilled:
        return applyRecord(item, &GamePlayLayer::onPlayerKilled);
    case Item::VCardReceived:
        return applyRecord(item, &GamePlayLayer::onPictureReceived);
    case Item::FbVCardReceived:
        return applyRecord(item, &GamePlayLayer::updateFbVcardImageUrl);
    case Item::GameResult:
        return applyRecord(item, &GamePlayLayer::onGameResult);
    case Item::MyMoveRejected: // Nothing more is shown: a new screen is on its way.
        _twin->gameState = None;
        // With the flag down, takeNextItem hands out nothing more.
        _twin->animationIdle = false;
        return;
    case Item::BidAccepted:
        return _twin->setGameState(FirstTurn);
    case Item::Redealt:
        _twin->gameState = None;
        return removeTemporaryObjectsFormScene();
    case Item::PlayerActivated:
        return LayerManger::getInstance()->removeIamBackLayer();
    case Item::ShowTeams:
        // Teams are shown at a table of four; at others the event is dropped and the state stays
        // as it is.
        if (_twin->getNoOfPlayers() != 4)
            return;
        core().setGameStateOnGameData(None);
        _twin->gameState = None;
        return animateWhichTeam();
    case Item::BootValueReceived:
        // prepareForHand looks for this state and lays four card backs on the floor.
        _twin->gameState = PotCollected;
        animateInitialBet();
        return _twin->setnextItemProcessTime(now() + kBootValueSeconds);
    case Item::MoneyUpdated:
    case Item::None:
        return;
    }
}

// Must run before the new cards are added: a redeal empties all the hands, and cards added earlier
// would go with the old ones.
void GamePlayLayer::prepareForHand(const CardReceivedStruct& dealt) {
    if (_twin->gameState == PotCollected)
        addFourBackCardsToFloorAndRedraw();
    if (dealt.redeal) {
        clearAllForRedeal();
        _twin->gameState = None;
    }
}

// The card total is set from this deal before the cards arrive, and showVexloAnimation later reads
// it to tell which half of the deal it is.
void GamePlayLayer::onMyCardsDealt(const CardReceivedStruct& dealt) {
    prepareForHand(dealt);
    if (!dealt.cards.empty())
        sounds().playCardComingEffect();
    _mySeat->hand.setTotalHandCards(static_cast<int>(dealt.cards.size()));
    // Only a flight's end would set the flag again.
    _twin->animationIdle = !dealToMe(dealt.cards);
}

// Puts each card in the model's hand, the seat's hand and the seat's sprites, which must stay in
// step. Returns whether at least one sprite flies.
bool GamePlayLayer::dealToMe(const std::vector<CardInfo>& cards) {
    bool flies = false;
    for (const CardInfo& dealt : cards) {
        const Card card = dealt.toCard();
        _twin->getMyPlayerHand()->AddCard(card);
        _mySeat->hand.AddCard(card);
        flies |= _mySeat->AddCardToHandSprite(card) > 0;
    }
    _mySeat->redraw();
    return flies;
}

// Same course as my own cards, with backs. For an unknown player nothing flies, so the pump stays
// free to go on.
void GamePlayLayer::onOtherCardsDealt(const CardReceivedStruct& dealt) {
    prepareForHand(dealt);
    if (dealt.redeal)
        showWaitingForBidDialog("Redealing Cards");
    if (getPlayerHandSprite(dealt.player))
        sounds().playCardComingEffect();
    _twin->animationIdle = !dealBacksTo(dealt.player, dealt.count);
}

// Adds hidden backs to the model and the seat. Returns false when there is no seat or no card, as
// no flight would then raise the idle flag.
bool GamePlayLayer::dealBacksTo(const std::string& playerId, int count) {
    PlayerHandSprite* seat = getPlayerHandSprite(playerId);
    if (!seat)
        return false;
    if (Hand* hand = _twin->getOtherPlayerHand(playerId))
        hand->addHiddenBacks(count);
    seat->hand.addHiddenBacks(count);
    // The count comes with the event, so the sprites are limited to one deck whatever it says.
    for (int dealt = 0; dealt < std::min(count, kCardsPerDeck); ++dealt)
        seat->AddCardToHandSprite(Card::hiddenBack());
    seat->redraw();
    return count > 0;
}

// The piles are added unseen and left for animateFloorCards to bring in. The flag goes down before
// that call, so it cannot overwrite what the animation sets.
void GamePlayLayer::onFloorDealt(const FloorCardStruct& dealt) {
    addDealtHouses(dealt, false);
    _twin->animationIdle = false;
    _floor->animateFloorCards();
    removeTemporaryObjectsFormScene();
}

// Adds each house to the model and to the floor in the same order. The restoration copy is taken
// after the loop so that it holds all the dealt houses.
void GamePlayLayer::addDealtHouses(const FloorCardStruct& dealt, bool visible) {
    for (const HouseStruct& record : dealt.houses) {
        const House house = House::fromRecord(record);
        _twin->table.AddHouse(house);
        HouseSprite* pile = HouseSprite::spriteWithHouse(house);
        pile->restoreHouse();
        pile->setVisible(visible);
        _floor->HouseSpriteAdded(pile);
    }
    _twin->saveRestorationHouses();
}

// The model is brought up to date first and the move is played on screen afterwards.
void GamePlayLayer::onMoveReceived(const MoveInfo& move) {
    hideTableStateNotification();
    applyReceivedMove(move);
    unscheduleTickTick();
    removeAllTurnProgressTimer();
    replayReceivedMove();
}

// Applies a move to the model, whether it is mine or another player's, and takes the table after
// it as the new state to restore. The copy for the replay must come first, while the table is
// still as it was before the move.
void GamePlayLayer::applyReceivedMove(const MoveInfo& move) {
    _twin->saveRestorationHousesForReplay();
    _twin->SetPlayerMoveInfo(move);
    _twin->myBidTurn = false;
    _twin->currentMoverId = move.player;
    if (core().isMe(move.player)) {
        _twin->gameState = OpponentTurn;
        cancelLastMove();
        _twin->setMyMoveInfo(move);
        _twin->ApplyMyMoves(0);
        // Emptied once applied, so that my next move does not start with this one's contents.
        _twin->myMoveInfo.ClearMoveInfo();
        removeTransparentLayer();
    } else {
        _twin->ApplyMoves(0);
    }

    if (_twin->isMyTeam(move.player))
        _twin->setMyEarnedPoints(move.earnedpoints);
    else
        _twin->setOtherEarnedPoints(move.earnedpoints);
    _twin->setHousesOnTable(true);
    _twin->saveRestorationHouses();
}

// Uses the mover stored by applyReceivedMove, so it must follow it. The animation returns its
// length, which holds back the next event.
void GamePlayLayer::replayReceivedMove() {
    _twin->setnextItemProcessTime(now() + _floor->PlayOtherPlayerMoveAnimation(_twin->currentMoverId));
}

// My move is already on the table since processMove, so this updates just the mover, the timer and
// the points.
void GamePlayLayer::applyAcceptedMove(const MoveInfo& move) {
    _twin->currentMoverId = _twin->getMyPlayer()->getPlayerId();
    _twin->myBidTurn = false;
    _mySeat->removePlayerTurnProgressTimer();
    _twin->setMyEarnedPoints(move.earnedpoints);
    _floor->updateMyEarnedPointsLabel();
    removeTransparentLayer();
}

// Other players' removal changes nothing here; my own makes me leave the table.
void GamePlayLayer::onPlayerKilled(const PlayerTurnListenerStruct& removed) {
    if (core().isMe(removed.player))
        core().LeaveTable(false, _twin->gameId);
}

// Stores the points, then clears the table once the remaining cards have been shown moving. The
// event is destroyed soon after this returns, so the waiting action keeps its own copy of the
// result.
void GamePlayLayer::onGameResult(const VexloGameResultStruct& result) {
    _twin->gameState = GameOver;
    _twin->currentMoverId.clear();
    LayerManger::getInstance()->removeIamBackLayer();
    unscheduleTickTick();

    updateTeamPoints(result.teams);
    // Old rounds are dropped each time; new ones are kept only for a baazi whose game is not
    // finished.
    _twin->roundResults.clear();
    if (_twin->isBaazi && result.isRoundOfUnfinishedGame())
        _twin->roundResults = result.teams;

    const float delay = result.notLeave ? _floor->moveRemainingCardsToEarnedDeckAndShowAll(result.lastearnerid) : 0;
    // The tag lets takeNextItem see that a result is pending and hold back the next round's cards.
    runAfter(
        delay, [this, result] { handOverToResult(result); }, kResultAction);
}
