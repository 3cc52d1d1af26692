// Shows the queued items as the table does, but in silence, and lets the script go on from them.
#include "tutorial/VexloTutorialLayer.h"

#include "base/Text.h"
#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"

using namespace tableServices;
using enum VexloGameState;

namespace {

/// The dealt cards have landed by then.
constexpr float kDealSeconds = 1;

// type_identity_t keeps the layer argument out of the deduction, so Layer comes from the handler
// alone. A handler inherited from a base class has that base as its type, and deducing from both
// would then conflict. An item without the expected record is passed over.
template <class Layer, class Record>
void applyWith(const VexloAnimation& item, std::type_identity_t<Layer>* layer, void (Layer::*handler)(const Record&)) {
    if (const Record* record = item.getItem<Record>())
        (layer->*handler)(*record);
}

} // namespace

// Shows one item per call and returns false when none is waiting.
bool VexloTutorialLayer::ApplyAnimatedMoves() {
    const std::optional<VexloAnimation> item = takeNextItem();
    if (!item)
        return false;
    applyTutorialItem(*item);
    // The state is read after the item has been applied, since handlers such as showMadeBid()
    // change it. In BidDeclare the bid bubble takes the place of the usual state check.
    if (_twin->gameState == BidDeclare)
        showBidInformation();
    else
        CheckGameState();
    return true;
}

void VexloTutorialLayer::applyTutorialItem(const VexloAnimation& item) {
    using Item = VexloAnimationEvent;
    switch (item.code) {
    case Item::MyCardsDealt:
        return applyWith(item, this, &VexloTutorialLayer::showMyCards);
    case Item::OtherCardsDealt:
        return applyWith(item, this, &VexloTutorialLayer::showOtherCards);
    case Item::FloorDealt:
        return applyWith(item, this, &VexloTutorialLayer::showFloor);
    case Item::MoveReceived:
        return applyWith(item, this, &VexloTutorialLayer::showMove);

    // The script posts none of the others.
    case Item::MyMoveAccepted:
        return applyWith(item, this, &VexloTutorialLayer::applyAcceptedMove);
    case Item::GameResult:
        return applyWith(item, this, &VexloTutorialLayer::showResult);
    case Item::BidValueReceived:
        return applyWith(item, this, &VexloTutorialLayer::showMadeBid);
    case Item::PlayerTurn:
        return applyWith(item, this, &VexloTutorialLayer::beginTurn);
    case Item::BidTurn:
        return applyWith(item, this, &VexloTutorialLayer::beginBidTurn);
    case Item::SeatUpdated:
        return applyWith(item, this, &VexloTutorialLayer::showSeat);
    case Item::VCardReceived:
        return applyWith(item, this, &VexloTutorialLayer::showPicture);
    case Item::BidAccepted:
        return _twin->setGameState(FirstTurn);
    case Item::Redealt:
        _twin->gameState = None;
        return removeTemporaryObjectsFormScene();
    default:
        return;
    }
}

// Serves both of my deals. A redeal clears the table before the new cards are added, and its state
// of None also keeps the finger away.
void VexloTutorialLayer::showMyCards(const CardReceivedStruct& dealt) {
    if (dealt.redeal) {
        clearAllForRedeal();
        _twin->gameState = None;
    }
    dealToMe(dealt.cards);
    // True for the first four cards only: the other eight come in OpponentTurn. The queen is asked
    // for after a second, when her sprite has landed.
    if (!dealt.cards.empty() && _twin->gameState == BidDeclare)
        animateFingerOnCard(kQueen, CardSuit::Spade, kDealSeconds, TouchState::QueenToBid);
}

void VexloTutorialLayer::showOtherCards(const CardReceivedStruct& dealt) {
    if (dealt.redeal) {
        clearAllForRedeal();
        core().showMessageAtScene("Redealing Cards");
        _twin->gameState = None;
    }
    dealBacksTo(dealt.player, dealt.count);
    // The backs are the last cards of the second deal, so the computer's first move is started
    // from here.
    animateOtherPlayerFirstMove();
}

// The floor comes after the bid's OK button, and this is where the script returns to the boxes.
void VexloTutorialLayer::showFloor(const FloorCardStruct& dealt) {
    addDealtHouses(dealt, true);
    _floor->redraw();
    removeTemporaryObjectsFormScene();
    showFirstMoveInformation();
}

// Only shows the move. The box that follows it is opened by the timers in
// animateOtherPlayerFirstMove() and animateOtherPlayerEarnedMove().
void VexloTutorialLayer::showMove(const MoveInfo& move) {
    applyReceivedMove(move);
    removeTurnRingOf(move.player);
    replayReceivedMove();
}

void VexloTutorialLayer::showMadeBid(const BidValStruct& made) {
    _twin->gameState = FirstTurn;
    // The bid arrives as text, and text that isn't a number gives 0.
    _twin->bid = base::numberOrZero(made.bid);
    showBidValue();
    _mySeat->removePlayerTurnProgressTimer();
    removeTurnRingOf(made.playerid);
}

void VexloTutorialLayer::showResult(const VexloGameResultStruct& result) {
    _twin->gameState = GameOver;
    _twin->currentMoverId.clear();
    // The cards start to move at once, and the time that this returns is the wait before the table
    // is cleared. The result is captured by copy because the reference may not last until the
    // timer fires.
    runAfter(_floor->moveRemainingCardsToEarnedDeckAndShowAll(result.lastearnerid), [this, result] {
        resetEarnedPoints();
        clearAllForRedeal();
        clearAllForNewRound();
        core().createAndShowResult(result);
    });
}

void VexloTutorialLayer::showSeat(const UpdateSeatStruct& update) {
    core().showMessageAtScene("updating seat....");
    updateSeat(update);
}

// Without a player there is no seat to give the picture to, so such a record is dropped.
void VexloTutorialLayer::showPicture(const FacebookVcardInfoStruct& picture) {
    if (!picture.player.empty())
        updateWithDownloadedAvatar(picture.player);
}

// A player without a seat at this table is passed over.
void VexloTutorialLayer::removeTurnRingOf(const std::string& playerId) {
    if (PlayerHandSprite* seat = getPlayerHandSprite(playerId))
        seat->removePlayerTurnProgressTimer();
}
