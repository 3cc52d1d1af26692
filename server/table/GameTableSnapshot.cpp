/*
 * Describes the table as it stands, without changing it, in two forms. snapshotFor builds the sync
 * message for one seated viewer: the table's terms and state, then both teams with their seats and
 * past rounds, then the floor. Other players' hands go into it as card counts alone. view copies
 * the state into a plain struct instead, and that one holds the full hand of each seat.
 */
#include "server/table/GameTable.h"

#include "server/table/PlayXml.h"

namespace server {
namespace {

std::int64_t millis(Duration time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

} // namespace

// A computer player's account is made up from its profile instead of being looked up. Experience
// counts from level 1, so level 1 gets 0 and level 3 gets twice kExperiencePerLevel.
Account GameTable::accountOf(const Seat& seat) const {
    if (!seat.computer)
        return _context.accounts.get(seat.player);
    return {.jid = seat.player,
            .name = std::string(seat.computer->name),
            .chips = seat.computer->chips,
            .experience = (seat.computer->level - 1) * Account::kExperiencePerLevel};
}

Xml GameTable::seatXml(const Seat& seat) const {
    const Account account = accountOf(seat);
    return Xml("seat")
        .attr("index", seat.index)
        .add("player", seat.player)
        .add("name", account.name)
        .add("image_url", _context.pictureAddress(seat.player))
        .add("level", account.level())
        .add("xplevel", account.level())
        .add("money", account.chips);
}

void GameTable::addHistory(Xml& xml, int team) const {
    xml.add("totalpoints", total(team).points).add("totalzirn", total(team).zirns);
    int number = 0;
    // Team 1 is at index 0 of a round. The counter goes up before use, so the first round is
    // number 1.
    for (const Round& round : _rounds) {
        const RoundScore& score = round.at(team - 1);
        xml.add(Xml("round").add("no", ++number).add("points", score.points).add("zirncount", score.zirns));
    }
}

Xml GameTable::teamXml(int team, const Seat& viewer) const {
    Xml xml = Xml("team").attr("index", team);
    addHistory(xml, team);
    xml.add("earnedpoints", _deal.score(team).points()).add(cardsXml("earned", _deal.score(team).earned));
    for (const Seat& one : _seats) {
        if (!one.isTaken() || teamOf(one.index) != team)
            continue;
        Xml seat = seatXml(one).add("cardcount", std::ssize(_deal.hand(one.index)));
        // Without this test the viewer would be sent everyone's cards. buyIn is given half the
        // seat count: 1 at a table of two, 2 at a table of four.
        if (one.index == viewer.index)
            seat.add("buyin", _stake.buyIn(_kind.seatCount / 2)).add(cardsXml("handcards", _deal.hand(one.index)));
        xml.add(seat);
    }
    return xml;
}

// The phase matters only once a game is on, so that is checked first. With seat 2 as bidder and no
// move made, seat 2 reads "1st Turn" and seat 1 "waiting_for_move".
std::string_view GameTable::stateWord(const Seat& viewer) const {
    if (!_inGame)
        return "waiting_for_players";
    if (_phase == Phase::Bidding)
        return "waiting_for_bid";
    if (_phase == Phase::Result)
        return "Baazi Over";
    // No other state tells the client that the rules of the first move apply.
    return _deal.movesPlayed() == 0 && viewer.index == _deal.bidder() ? "1st Turn" : "waiting_for_move";
}

Xml GameTable::snapshotFor(const Seat& viewer) const {
    Xml snapshot = query("zirn:iq:sync");
    snapshot.add("type", _kind.baazi ? "baazi" : "normal")
        .add("tabletype", isPrivate() ? "private" : "public")
        .add("invite_code", _code)
        .add("maxplayers", _kind.seatCount)
        .add("tablelevel", _stake.level)
        .add("cpp", _stake.chipsPerPoint)
        .add("bootvalue", _stake.boot)
        .add("potmoney", _stake.potOf(_kind.seatCount))
        .add("tablestate", stateWord(viewer))
        .add("isactive", viewer.away ? "false" : "true")
        .add("bid", _deal.bid());
    if (_inGame)
        snapshot.add("bidderid", seat(_deal.bidder()).player);
    // Between two turns there is none to report: its push is still to come.
    if (_turn)
        snapshot.add("index", _turn->seat)
            .add("timeout", millis(_turn->length))
            .add("current_timeout", millis(_turn->left()));

    // The owner flag depends on the viewer's seat, so one pile can read differently at two seats.
    Xml floor("floor");
    for (const Pile& pile : _deal.floor())
        floor.add(pileXml(pile).flag("owner", pile.owners.contains(viewer.index)));
    return snapshot.add(teamXml(1, viewer)).add(teamXml(2, viewer)).add(floor);
}

TableView GameTable::view() const {
    TableView view;
    view.jid = _jid;
    view.inviteCode = _code;
    view.baazi = _kind.baazi;
    view.twoHouses = _kind.twoHouses;
    view.chipsPerPoint = _stake.chipsPerPoint;
    view.phase = _phase;
    // Bidding and playing add one for the round under way: with two rounds stored this gives 3
    // then, and 2 in any other phase.
    view.round = static_cast<int>(_rounds.size()) + (_phase == Phase::Bidding || _phase == Phase::Playing);
    // A vacant seat gets an empty name, and accountOf isn't asked about it.
    for (const Seat& one : _seats)
        view.seats.push_back({one.index, one.player, one.isTaken() ? accountOf(one).name : std::string(),
                              one.computer != nullptr, one.away, _deal.hand(one.index)});
    for (const int team : {1, 2}) {
        const Deal::Score& score = _deal.score(team);
        view.teams.at(team - 1) = {score.earned, score.points(), score.zirns, total(team).points};
    }
    view.floor = _deal.floor();
    // Seats count from 1, so 0 can stand for no bidder here and for no turn below.
    view.bidder = _inGame ? _deal.bidder() : 0;
    view.bid = _deal.bid();
    view.turn = _turn ? _turn->seat : 0;
    view.movesPlayed = _deal.movesPlayed();
    view.lastPlayed = _lastPlayed;
    view.lastReceived = _lastReceived;
    return view;
}

} // namespace server
