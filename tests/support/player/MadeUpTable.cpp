/*
 * Builds table snapshots by hand: madeUpTable() deals the first twelve cards to seat 1, and
 * crowdFloor() lays the floor from the thirteenth on, so the two never share a card. The other
 * seats get a card count but no cards.
 */
#include "player/MadeUpTable.h"

#include "app/AppCore.h"
#include "table/floor/FloorGrid.h"

namespace test {
namespace {

constexpr int kHandSize = 12;
constexpr double kTurnSeconds = 30;

} // namespace

std::string guestInSeat(int seat) {
    return fmt::format("guest{}@guest.vexlo.test", seat);
}

TableInfo madeUpTable(const std::string& me, int players) {
    TableInfo table;
    table.from = kMadeUpTable;
    table.tablestate = "waiting_for_move";
    table.maxplayers = players;
    table.bid = kQueen;
    table.potmoney = "1000";
    table.index = 1;
    table.turnStart = AppCore::GetUTCTimeIntervalSince1970InSeconds();
    table.turnEnd = table.turnStart + kTurnSeconds;

    table.teams.resize(2);
    for (int seat = 1; seat <= players; ++seat) {
        // Odd seats form team 1 and even seats team 2: seat 3 gives (3 - 1) % 2 = 0, the first
        // team.
        VexloTeam& team = table.teams[(seat - 1) % 2];
        team.index = (seat - 1) % 2 + 1;
        team.earnedpoints = "0";
        PlayerInfo& player = team.players.emplace_back();
        player.index = seat;
        player.player = seat == 1 ? me : guestInSeat(seat);
        player.cardcount = kHandSize;
    }
    for (int card = 1; card <= kHandSize; ++card)
        table.teams[0].players[0].handcards.emplace_back(Card(card));
    return table;
}

void crowdFloor(TableInfo& table) {
    int next = kHandSize + 1;
    for (int pile = 0; pile < floorGrid::kMostPiles; ++pile) {
        // Every third pile is a house of six cards, the others are single cards. Pile 0 takes
        // cards 13 to 18 as a cemented 9, piles 1 and 2 take 19 and 20, and pile 3 is a breakable
        // 10.
        const bool isHouse = pile % 3 == 0;
        HouseStruct& house = table.floor.emplace_back();
        for (int count = 0; count < (isHouse ? 6 : 1); ++count)
            house.cards.emplace_back(Card(next++));
        house.houseval = std::to_string(isHouse ? 9 + pile / 3 : house.cards.front().value);
        house.housestate = !isHouse ? "LooseCard" : pile % 2 == 0 ? "Cemented" : "Breakable";
    }
}

} // namespace test
