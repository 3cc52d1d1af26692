/*
 * Builds a full picture of a table from one packet, so that a client can draw it without having
 * seen the earlier pushes. The query is read in sections: settings, the current deal, the turn
 * timer, the teams with their seats, and the houses on the floor. The helpers write into the same
 * TableInfo but do not read each other's results, save that a seat inside a team may also set the
 * buy-in of the table.
 */
#include "protocol/table/SnapshotTask.h"

#include "base/Clock.h"
#include "protocol/Namespaces.h"
#include "protocol/table/TableFields.h"

namespace VexloJabber {
namespace {

void readSettings(wire::Fields query, TableInfo& table) {
    table.baazi = wire::readBaazi(query);
    table.isPrivate = query.text("tabletype") == "private";
    query.read("invite_code", table.invite_code);
    query.readStrict("maxplayers", table.maxplayers);
    query.readStrict("tablelevel", table.tablelevel);
    query.read("cpp", table.cpp);
    query.read("bootvalue", table.bootvalue);
    query.readStrict("reconnecttimeout", table.reconnecttimeout);
}

void readDeal(wire::Fields query, TableInfo& table) {
    query.read("tablestate", table.tablestate);
    query.read("potmoney", table.potmoney);
    query.readStrict("index", table.index);
    query.readStrict("dealer", table.dealer);
    query.read("dealerid", table.dealerid);
    query.read("bidderid", table.bidderid);
    query.readStrict("bid", table.bid);
    // A missing `isactive` keeps the default; one that is present gives true for the exact text
    // "true" and false for anything else.
    if (const wire::Fields active = query["isactive"])
        table.isactive = active.text() == "true";
}

void readTurnTimer(wire::Fields query, TableInfo& table) {
    const double whole = wire::readSeconds(query, "timeout").value_or(0);
    if (const std::optional<double> left = wire::readSeconds(query, "current_timeout")) {
        // The end is counted from now and the start worked back from it. With `timeout` 30000,
        // `current_timeout` 12000 and a clock at 1000 s, the turn ends at 1012 and started at 982.
        // If the whole length is missing or 0, the start is 0; without `current_timeout`, neither
        // time is touched.
        table.turnEnd = base::Clock::wallSeconds() + *left;
        table.turnStart = whole == 0 ? 0 : table.turnEnd - whole;
    }
}

PlayerInfo readPlayer(wire::Fields seat) {
    PlayerInfo info = wire::readSeat(seat);
    seat.readStrict("cardcount", info.cardcount);
    seat.read("vcard", info.vcard);
    if (const wire::Fields level = seat["xplevel"])
        info.xplevel = std::to_string(wire::strictNumber<int>(level.text(), "xplevel"));
    info.handcards = wire::readCards(seat["handcards"]);
    return info;
}

void readTeam(wire::Fields fields, TableInfo& table) {
    VexloTeam& team = table.teams.emplace_back();
    team.index = wire::readIndex(fields);
    fields.read("teamname", team.teamname);
    fields.read("totalpoints", team.totalpoints);
    fields.read("totalzirn", team.totalzirn);
    team.rounds = wire::readRounds(fields);
    fields.read("earnedpoints", team.earnedpoints);
    team.earned = wire::readCards(fields["earned"]);
    for (const wire::Fields seat : fields.all("seat")) {
        team.players.push_back(readPlayer(seat));
        // The buy-in belongs to the table though it arrives on a seat. If several seats carry one,
        // the last one read stays.
        if (seat.has("buyin"))
            table.buyin = seat.lenient<float>("buyin");
    }
}

} // namespace

TableInfoListenerTask::TableInfoListenerTask() : XmppListenerTask({wire::ns::kSync, "query"}) {}

std::unique_ptr<TableInfo> TableInfoListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    auto table = wire::recordFrom<TableInfo>(iq);
    readSettings(query, *table);
    readDeal(query, *table);
    readTurnTimer(query, *table);
    for (const wire::Fields team : query.all("team"))
        readTeam(team, *table);
    // readHouse leaves `owner` alone, so it is set here on the house just added, from the mere
    // presence of the element.
    for (const wire::Fields house : query["floor"].all("house"))
        table->floor.emplace_back(wire::readHouse(house)).owner = house.has("owner");
    return table;
}

} // namespace VexloJabber
