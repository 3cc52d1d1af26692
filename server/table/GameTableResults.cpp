/*
 * Ends rounds and games: adds up the scores, moves the chips and tells the players. finishRound()
 * either prepares the next round or goes on to finishGame(), where forfeit() leads as well; that
 * settles the money, sends the result and empties or keeps the seats. The result is built from
 * _rounds and _deal, so the round must be recorded before it, and both are reset only afterwards.
 */
#include "server/table/GameTable.h"

#include "server/services/Services.h"
#include "server/table/PlayXml.h"

namespace server {
namespace {

constexpr int kBaaziLead = 100;
constexpr int kExperienceForPlaying = 10;
constexpr int kExperienceForWinning = 25;

int otherTeam(int team) {
    return team == 1 ? 2 : 1;
}

// A change of -40 is sent as 0 won and 40 lost.
Xml moneyXml(const Account& account, std::int64_t chips) {
    return Xml("player")
        .add("playerid", account.jid)
        .add("moneywon", std::max<std::int64_t>(chips, 0))
        .add("moneylose", std::max<std::int64_t>(-chips, 0))
        .add("xplevel", account.level())
        .add("targetxp", Account::kExperiencePerLevel)
        .add("progressxp", account.progress());
}

} // namespace

void GameTable::finishRound() {
    _deal.collectLeftovers();
    recordRound();
    const int lead = total(1).points - total(2).points;
    // A baazi goes on until the teams are 100 points apart over all its rounds; any other game
    // ends with its first round.
    if (!_kind.baazi || std::abs(lead) >= kBaaziLead)
        return finishGame(lead == 0 ? 0 : lead > 0 ? 1 : 2, std::abs(lead));

    _phase = Phase::Result;
    Xml money("money");
    for (const Seat& one : _seats)
        money.add(moneyXml(accountOf(one), 0));
    pushToAll(resultXml(money).add("timeout", pace::kRoundResult.count()));
    // Replaced only now, as the result above still reads the old deal. _inGame stays true, so
    // leaving during the pause is a forfeit.
    _deal = Deal(_kind.seatCount, _deal.seatAfter(_deal.bidder()), _kind.twoHouses);
    _next.start(pace::kRoundResult + pace::kResultClosing, [this] { startRound(_deal.bidder()); });
}

void GameTable::forfeit(Seat& leaver) {
    // Between rounds the last one is recorded already, and the deal at hand is a new, empty one.
    if (_phase != Phase::Result)
        recordRound();
    // So that the others' result screens count down to no further game.
    if (isPrivate())
        pushToAll(query("zirn:iq:updateseat").add(seatXml(leaver).flag("leave")), leaver.index);
    finishGame(otherTeam(teamOf(leaver.index)), 0, leaver.index);
}

void GameTable::recordRound() {
    const auto scoreOf = [this](int team) { return RoundScore{_deal.score(team).points(), _deal.score(team).zirns}; };
    _rounds.push_back({scoreOf(1), scoreOf(2)});
}

GameTable::RoundScore GameTable::total(int team) const {
    RoundScore total;
    for (const Round& round : _rounds) {
        total.points += round.at(team - 1).points;
        total.zirns += round.at(team - 1).zirns;
    }
    return total;
}

void GameTable::finishGame(int winner, int lead, int leaver) {
    Xml result = resultXml(settle(winner, lead, leaver)).add("timeout", pace::kGameResult.count());
    if (winner == 0)
        result.flag("tied");
    else
        result.add(Xml("winner").add("teamindex", winner));
    if (leaver != 0)
        result.add("resultreason", "leave");
    pushToAll(result);

    endTurn();
    _phase = Phase::Result;
    _inGame = false;
    _rounds.clear();
    _deal = Deal(_kind.seatCount, 1, _kind.twoHouses);
    // The result has gone out before any seat is vacated, and the running game is ended before
    // vacate() clears the player's name. A public table loses everybody here, so only a private
    // one that nobody left can reopen below.
    for (Seat& one : _seats) {
        if (one.isPerson()) {
            _context.runningGames.end(one.player);
            services::pushMoney(_context, one.player);
        }
        if (!isPrivate() || one.index == leaver)
            vacate(one);
    }
    // Only a full table's result screens count down to another game. With a seat free, they stay until their
    // players leave, and a fresh table in their place would take the result from under them.
    if (!hasFreeSeat())
        _next.start(pace::kGameResult + pace::kResultClosing, [this] { reopen(); });
}

Xml GameTable::settle(int winner, int lead, int leaver) {
    // By seat. Whoever leaves pays the most that the game could have cost, and his partner only the boot.
    std::map<int, std::int64_t> change;
    std::int64_t winnings = 0;
    for (const Seat& one : _seats) {
        // In a tie nobody pays or receives: seats missing from the map read as 0.
        if (winner == 0 || teamOf(one.index) == winner)
            continue;
        const std::int64_t cost = one.index == leaver ? _stake.worstLoss() : _stake.costOf(lead);
        // Nobody pays more than he has: a cost of 500 with 300 chips left takes 300.
        change[one.index] = -std::min(cost, accountOf(one).chips);
        winnings -= change[one.index];
    }
    int unpaidWinners = _kind.seatCount / 2;
    for (const Seat& one : _seats) {
        if (teamOf(one.index) != winner)
            continue;
        // Dividing by the winners still unpaid gives out every chip: 101 for two becomes 101 / 2 =
        // 50, then 51 / 1 = 51.
        change[one.index] = winnings / unpaidWinners--;
        winnings -= change[one.index];
    }

    Xml money("money");
    // One transaction, so that a failure can't take the losers' chips without paying the winners.
    _context.database.transaction([&] {
        for (const Seat& one : _seats) {
            // Read before the credit; the account is read again after it, for the new level.
            const std::int64_t oldLevel = accountOf(one).level();
            const int experience = teamOf(one.index) == winner ? kExperienceForWinning : kExperienceForPlaying;
            if (one.isPerson())
                _context.accounts.credit(one.player, change[one.index], one.index == leaver ? 0 : experience);
            money.add(moneyXml(accountOf(one), change[one.index]).add("oldxplevel", oldLevel));
        }
    });
    return money;
}

// Needs at least one recorded round. The last earner is left out while nobody has captured, as
// when a player leaves early in a deal.
Xml GameTable::resultXml(const Xml& money) const {
    Xml result = query("zirn:iq:result").add("current_round", std::ssize(_rounds)).add(money);
    if (_deal.lastEarner() != 0)
        result.add("lastearnerid", seat(_deal.lastEarner()).player);
    for (const int team : {1, 2}) {
        const RoundScore& last = _rounds.back().at(team - 1);
        Xml xml("team");
        xml.add("teamindex", team).add("roundpoints", last.points).add("roundzirn", last.zirns);
        addHistory(xml, team);
        xml.add(cardsXml("earned", _deal.score(team).earned));
        for (const Seat& one : _seats)
            if (teamOf(one.index) == team)
                xml.add(Xml("player").add("playerid", one.player).add("playerindex", one.index));
        result.add(xml);
    }
    return result;
}

void GameTable::reopen() {
    _phase = Phase::Waiting;
    // Offline players go before any snapshot is sent, so that the others see their seats free.
    for (Seat& one : _seats)
        if (one.isPerson() && !_context.clients.isOnline(one.player))
            vacate(one);
    for (Seat& one : _seats) {
        // This holds back later pushes for a moment, so the message below arrives after the
        // snapshot.
        sendSnapshot(one);
        // He keeps the seat, since only a seated player can leave the table's screen.
        if (one.isPerson() && accountOf(one).chips < _stake.worstLoss())
            push(one, query("ulmek:game:adminmessage")
                          .add("type", "important")
                          .add("message", "You don't have enough chips for another game at this table."));
    }
    // Does nothing unless the phase is Waiting, which is why that is set first.
    startWhenReady();
}

} // namespace server
