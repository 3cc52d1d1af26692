// What each server event does to the mirror, and what the screen is told of it.
#include "mirror/VexloGameData.h"

#include "base/Clock.h"
#include "base/Text.h"

using Event = IncomingNetworkEventForGame;
using Item = VexloAnimationEvent;

namespace {

/// Far enough in the past for any screen to take the turn as over.
constexpr double kEndedTurnAgeSeconds = 60;

} // namespace

// Hands the event's record to its handler, whose parameter decides the expected type. An event
// without such a record is dropped without a trace on mirror or screen.
template <class Record>
void VexloGameData::applyRecord(const IncomingNetworkEvent& event, void (VexloGameData::*handler)(const Record&)) {
    if (const Record* record = event.getItem<Record>())
        (this->*handler)(*record);
}

// Events that need more than a state or a flag go to a handler of their own; the rest are settled
// here. The mirror is changed before the item is shown, as the host may read it during the call.
void VexloGameData::applyEvent(const IncomingNetworkEvent& event) {
    switch (event.code) {
    case Event::HandCardsReceived:
        return applyRecord(event, &VexloGameData::onHandCards);
    case Event::FloorCardsReceived:
        return applyRecord(event, &VexloGameData::onFloorCards);
    case Event::BidTurnReceived:
        return applyRecord(event, &VexloGameData::onBidTurn);
    case Event::MakeBidSuccess:
        return applyRecord(event, &VexloGameData::onBidAccepted);
    case Event::BidValueReceived:
        return applyRecord(event, &VexloGameData::onBidValue);
    case Event::PlayerTurnReceived:
        return applyRecord(event, &VexloGameData::onPlayerTurn);
    case Event::CardsMoveReceived:
        return applyRecord(event, &VexloGameData::onMove);
    case Event::SendMoveSuccess:
        return applyRecord(event, &VexloGameData::onMoveAccepted);
    case Event::SendMoveError:
        return applyRecord(event, &VexloGameData::onMoveRejected);
    case Event::GameResultsReceived:
        return applyRecord(event, &VexloGameData::onResult);
    case Event::SeatUpdated:
        return applyRecord(event, &VexloGameData::onSeat);
    case Event::FbVCardReceived:
        return applyRecord(event, &VexloGameData::onPicture);
    case Event::VCardReceived:
        return show(Item::VCardReceived, event.item);
    case Event::KillUser:
        return show(Item::PlayerKilled, event.item);
    case Event::MoneyUpdated:
        return show(Item::MoneyUpdated, event.item);
    case Event::RedealSuccess:
        gameState = VexloGameState::None;
        return show(Item::Redealt);
    case Event::BootValueReceived:
        gameState = VexloGameState::PotCollected;
        return show(Item::BootValueReceived, event.item);
    case Event::MakeActiveAnswer:
        active = true;
        return show(Item::PlayerActivated);
    case Event::MakeBidError:
    case Event::MakeActiveError:
        // A refused bid or activation changes nothing here and is not shown.
        return;
    }
}

void VexloGameData::onHandCards(const CardReceivedStruct& dealt) {
    // The hands must be emptied before the new cards are added, or these would join those of the
    // cancelled deal.
    if (dealt.redeal) {
        for (Player* player : allPlayers())
            player->hand.ClearAllCards();
        gameState = VexloGameState::None;
    }
    // A deal without cards is another player's: just the count is known, so that hand gets as many
    // hidden backs.
    if (dealt.cards.empty()) {
        AddOpponentCards(dealt.count, dealt.player);
        return show(Item::OtherCardsDealt, dealt);
    }
    if (Hand* hand = getMyPlayerHand())
        for (const CardInfo& card : dealt.cards)
            hand->AddCard(card.toCard());
    show(Item::MyCardsDealt, dealt);
}

void VexloGameData::onFloorCards(const FloorCardStruct& dealt) {
    for (const HouseStruct& record : dealt.houses)
        table.AddHouse(record.cards.empty() ? House() : House::fromRecord(record));
    // This is the floor that cancelling the first move goes back to.
    saveRestorationHouses();
    show(Item::FloorDealt, dealt);
}

void VexloGameData::onBidTurn(const BidTurnListenerStruct& turn) {
    const bool mine = _host.isMe(turn.bidder);
    bidderId = turn.bidder;
    // Set but not reset here: a later bid turn of somebody else must not wipe it out, as
    // enterStateAfterMove still needs it.
    if (mine)
        myBidTurn = true;
    turnInfo = {.from = turn.from, .player = turn.bidder, .start = turn.start, .end = turn.end};
    gameState = mine ? VexloGameState::BidDeclare : VexloGameState::BidWait;
    show(Item::BidTurn, turn);
}

void VexloGameData::onBidAccepted(const MakeBidStruct& answer) {
    // An answer with bid 0 leaves the bid and the state as they were, but the screen is still
    // told.
    if (answer.bid != 0) {
        bid = answer.bid;
        gameState = VexloGameState::FirstTurn;
    }
    show(Item::BidAccepted, answer);
}

void VexloGameData::onBidValue(const BidValStruct& made) {
    // Before the item is shown, so that the screen already finds the bidder's time over.
    endTurnTimer();
    bid = base::numberOrZero(made.bid);
    gameState = VexloGameState::WaitingForMove;
    show(Item::BidValueReceived, made);
}

void VexloGameData::onPlayerTurn(const PlayerTurnListenerStruct& turn) {
    // myFullJid is empty without a friend entry, so without the first check a turn that names no
    // player could pass for mine.
    const bool mine = !turn.player.empty() && turn.player == _host.myFullJid();
    turnInfo = turn;
    gameState = mine ? VexloGameState::MyTurn : VexloGameState::WaitingForMove;
    show(Item::PlayerTurn, turn);
    // Looked up by the whole JID; a turn of somebody not found at the table updates the screen but
    // gives no notification.
    if (const PlayerInfo* seat = getPlayerInfoForJabberId(turn.player))
        showActionBarNotification(mine ? "Its your turn" : "Its " + seat->name + "'s turn", turn.from, true,
                                  turn.player);
}

void VexloGameData::onMove(const MoveInfo& move) {
    if (move.player.empty())
        return;
    // Must precede the steps, since a replay starts from the floor before the move.
    saveRestorationHousesForReplay();
    // Needed before the move is applied: ApplyMoves finds the mover by it, and setHousesOnTable
    // chooses the owners' team by it.
    currentMoverId = move.player;
    SetPlayerMoveInfo(move);
    endTurnTimer();

    if (_host.isMe(move.player)) { // The server moved for me: my time ran out.
        setMyMoveInfo(move);
        ApplyMyMoves(0);
        // setMyMoveInfo appends to the steps already there, so any left behind would be applied
        // again with the next move.
        myMoveInfo.ClearMoveInfo();
        _host.hideMoveButtons();
    } else {
        ApplyMoves(0);
    }
    (isMyTeam(move.player) ? myEarnedPoints : otherEarnedPoints) = move.earnedpoints;
    // After the steps, because it works on the house they marked. It reads `playerMoveInfo`, which
    // is why that is set for my own timed-out move too.
    setHousesOnTable(true);
    saveRestorationHouses();

    // The hash covers the hand and the floor, so it can be compared just once the move is fully
    // applied.
    showIfHashAgrees(Item::MoveReceived, move);
    // Runs after the item is shown, so the host still sees the earlier state during that call. It
    // runs after a hash mismatch as well.
    enterStateAfterMove();
}

void VexloGameData::onMoveAccepted(const MoveInfo& move) {
    // Before the house is finished: its owners are the mover's team.
    if (const Player* me = getMyPlayer())
        currentMoverId = me->getPlayerId();
    // The order is that of onMove: save the floor for the replay, apply, finish the house, then
    // save the new floor for a cancel.
    saveRestorationHousesForReplay();
    setMyMoveInfo(move);
    ApplyMyMoves(0);
    setHousesOnTable(false);
    saveRestorationHouses();
    myMoveInfo.ClearMoveInfo();

    enterStateAfterMove();
    // The points are taken over just when the hashes agree; otherwise the table is being fetched
    // again.
    if (showIfHashAgrees(Item::MyMoveAccepted, move)) {
        myMoveInfo.ClearMoveInfo();
        myEarnedPoints = move.earnedpoints;
    }
}

// The steps are forgotten and none is applied. The host then rebuilds the screen from the mirror,
// which removes what it showed of the refused move.
void VexloGameData::onMoveRejected(const MoveInfo& move) {
    myMoveInfo.ClearMoveInfo();
    show(Item::MyMoveRejected);
    _host.syncVexloTable(move.error);
}

void VexloGameData::onResult(const VexloGameResultStruct& result) {
    currentMoverId.clear();
    // Emptied first, so results remain just when a Baazi goes on to another round; the end of the
    // game leaves none.
    roundResults.clear();
    if (isBaazi && result.isRoundOfUnfinishedGame())
        roundResults = result.teams;
    myEarnedPoints = "0";
    otherEarnedPoints = "0";
    table.ClearTable();
    for (Player* player : allPlayers())
        player->hand.ClearAllCards();
    validMoveInfo.clear();
    // Together with the cleared move, this keeps a cancel from bringing back cards of the finished
    // deal.
    restorationHouses.clear();
    lastResult = result;
    // Also the state between two rounds of an unfinished game.
    gameState = VexloGameState::GameOver;
    show(Item::GameResult, result);
}

// The screen is told even when the seat has no place and the mirror stored nothing.
void VexloGameData::onSeat(const UpdateSeatStruct& update) {
    updateSeat(update);
    show(Item::SeatUpdated, update);
}

void VexloGameData::onPicture(const FacebookVcardInfoStruct& picture) {
    updateFbVcardImageUrl(picture);
    show(Item::FbVCardReceived, picture);
}

void VexloGameData::endTurnTimer() {
    // At wall time 1000 the end becomes 940. Just the end moves; the rest of the turn's record
    // stays.
    turnInfo.end = base::Clock::wallSeconds() - kEndedTurnAgeSeconds;
}

// The first move after the local player's bid turn leads to None, later ones to WaitingForMove,
// because the flag is used up here.
void VexloGameData::enterStateAfterMove() {
    gameState = myBidTurn ? VexloGameState::None : VexloGameState::WaitingForMove;
    myBidTurn = false;
}

// On a mismatch the move is not shown and the whole table is requested, but what was applied to
// the mirror stays until the new snapshot replaces it.
bool VexloGameData::showIfHashAgrees(Item code, const MoveInfo& move) {
    if (!checkGameStateHash(move.hash)) {
        _host.askForActiveTable("Card Mismatch Error");
        return false;
    }
    show(code, move);
    return true;
}

void VexloGameData::show(Item code, TableRecord record) {
    _host.updateUIOnNetworkEvent({code, std::move(record)});
}
