/*
 * Runs a round from the pot to its last move. Control goes from startRound through a timer to
 * openDeal and on to a turn, which ends by the player's request or by playForSeat when the timer
 * fires. A bid leads through announceBid to the first move; a move leads through announceMove and
 * another timer to afterMove, which begins the next turn or finishes the round. _next holds the
 * step that comes next, and _turn the seat that may act; it is empty while a move is being shown.
 */
#include "server/table/GameTable.h"

#include "base/Text.h"
#include "server/table/PlayXml.h"
#include "server/table/Tactics.h"

#include <utility>

namespace server {

void GameTable::startGame() {
    _inGame = true;
    // Should the server close before the result, the next login is told why the game is gone.
    for (const Seat& one : _seats)
        if (one.isPerson())
            _context.runningGames.begin(one.player);
    startRound(_shuffler.firstBidder(_kind.seatCount));
}

void GameTable::startRound(int bidder) {
    _phase = Phase::Bidding;
    _deal = Deal(_kind.seatCount, bidder, _kind.twoHouses);
    // Chips change hands only with the game's result, so a game that is cut short costs nothing.
    pushToAll(
        query("zirn:iq:collectingpot").add("bootvalue", _stake.boot).add("potmoney", _stake.potOf(_kind.seatCount)));
    _next.start(pace::kPot, [this] { openDeal(false); });
}

void GameTable::openDeal(bool isRedeal) {
    pushHand(_deal.open(_shuffler.shuffledDeck()), isRedeal);
    beginTurn(pace::kHand);
}

void GameTable::pushHand(const Deal::Dealt& dealt, bool isRedeal) {
    // Each seat hears whose hand was dealt and how many cards it has, but only the holder is sent
    // the cards.
    for (Seat& to : _seats) {
        Xml hand = query("zirn:iq:hand");
        hand.add("player", seat(dealt.seat).player).add("count", std::ssize(dealt.cards)).flag("redeal", isRedeal);
        push(to, to.index == dealt.seat ? addCards(hand, dealt.cards) : hand);
    }
}

void GameTable::beginTurn(pace::Time lead) {
    const Seat& mover = seat(_deal.seatToMove());
    // The lead is part of the announced length, so what the screen has to show first isn't taken
    // from the player's own time.
    const pace::Time length = lead + _context.options.turnTime;
    _turn = Turn{mover.index, length, base::Clock::monotonic() + length};
    Xml turn = _phase == Phase::Bidding ? query("zirn:iq:bidturn").add("bidder", mover.player)
                                        : query("zirn:iq:turn").add("player", mover.player);
    pushToAll(turn.add("timeout", length.count()));

    // With a lead of 2000 ms, a computer acts after 2600 to 3800 ms, and a player who is away has
    // his turn played after 5000 ms.
    pace::Time wait = length + pace::kTurnGrace;
    if (mover.computer)
        wait = lead + pace::Time(_shuffler.between(pace::kQuickestThought.count(), pace::kSlowestThought.count()));
    else if (mover.away)
        wait = lead + pace::kAwayTurn;
    _next.start(wait, [this] { playForSeat(); });
}

// With no turn set, requireTurn refuses requests until the next beginTurn, and with the timer
// cancelled playForSeat can't play a second move for the same turn.
void GameTable::endTurn() {
    _turn.reset();
    _next.cancel();
}

void GameTable::requireTurn(const Request& request, Phase phase) const {
    if (_phase != phase || !_turn || seat(_turn->seat).player != request.player)
        throw Refusal(phase == Phase::Bidding ? "It is not your turn to bid." : "It is not your turn.");
}

void GameTable::playForSeat() {
    // Fetched now, because announceMove clears _turn and the seat is still needed after it.
    Seat& mover = seat(_turn->seat);
    if (_phase == Phase::Playing) {
        _lastPlayed = _deal.play(bestMoves(_deal, mover.index, 1).at(0));
        announceMove(mover.index, nullptr);
    }
    // After the move, which the player should see, and before a new turn, which is shorter for one who is away.
    if (mover.isPerson() && ++mover.turnsRunOut > kTurnsRunOutBeforeAway && !std::exchange(mover.away, true))
        push(mover, query("zirn:iq:deactive"));
    if (_phase != Phase::Bidding)
        return;
    // Asked before a bid is chosen, so chooseBid gets only hands that need no redeal.
    if (_deal.needsRedeal())
        return openDeal(true);
    _deal.placeBid(chooseBid(_deal.hand(mover.index)));
    announceBid();
}

void GameTable::bid(const Request& request) {
    requireTurn(request, Phase::Bidding);
    _deal.placeBid(base::numberOrZero(request.text("bid")));
    // A turn taken in person starts the count again, so only turns that run out in a row lead to a
    // player being marked as away.
    seat(_turn->seat).turnsRunOut = 0;
    _context.clients.reply(request);
    announceBid();
}

void GameTable::redeal(const Request& request) {
    requireTurn(request, Phase::Bidding);
    if (!_deal.needsRedeal())
        throw Refusal("You hold a card above 8, so you must bid.");
    seat(_turn->seat).turnsRunOut = 0;
    _context.clients.reply(request);
    openDeal(true);
}

void GameTable::announceBid() {
    // This has to change first, since beginTurn picks its message by the phase.
    _phase = Phase::Playing;
    pushToAll(query("zirn:iq:bidval").add("bid", _deal.bid()).add("playerid", seat(_deal.bidder()).player));
    for (Seat& to : _seats) {
        Xml floor = query("zirn:iq:floor").add("hash", _deal.hashFor(to.index));
        for (const Pile& pile : _deal.floor())
            floor.add(pileXml(pile));
        push(to, floor);
    }
    beginTurn(pace::kFloor);
}

void GameTable::move(const Request& request) {
    // Stored before the checks, so view shows the last move received even if it was refused.
    _lastReceived = readPlay(request);
    requireTurn(request, Phase::Playing);
    _lastPlayed = _deal.play(_lastReceived);
    seat(_turn->seat).turnsRunOut = 0;
    announceMove(_turn->seat, &request);
}

void GameTable::announceMove(int mover, const Request* request) {
    endTurn();
    bool isReplayed = false;
    for (Seat& to : _seats) {
        if (!to.isPerson())
            continue;
        const bool isReply = request && to.index == mover;
        Xml move = query(isReply ? request->ns() : "zirn:iq:moverecv");
        addPlay(move, _lastPlayed)
            .add("player", seat(mover).player)
            .add("earnedpoints", _deal.score(teamOf(mover)).points())
            .add("hash", _deal.hashFor(to.index));
        if (isReply)
            _context.clients.reply(*request, move);
        else
            push(to, move);
        isReplayed |= !isReply;
    }
    // Two steps that capture and leave piles on the floor take 500 + 2 * 2000 + 1000 = 5500 ms if
    // another person has to watch them, but 1500 ms if the mover is the only person and sent the
    // move himself.
    _next.start(pace::toShow(_lastPlayed, _deal.floor().empty(), isReplayed), [this] { afterMove(); });
}

void GameTable::afterMove() {
    if (_deal.isFinished())
        return finishRound();
    // Each hand dealt adds 1000 ms of lead: four hands give 4000 ms, and none gives no lead.
    const std::vector<Deal::Dealt> hands = _deal.dealMore();
    for (const Deal::Dealt& dealt : hands)
        pushHand(dealt);
    beginTurn(pace::kHand * std::ssize(hands));
}

} // namespace server
