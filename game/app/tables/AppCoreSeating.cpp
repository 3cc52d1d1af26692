/*
 * Puts the teams of a table or a result into the order in which the local player comes first.
 * Private tables are first filled up with free seats, since the ordering of opponents needs two
 * full teams. A table where the local player has no seat keeps its order.
 */
#include "app/AppCore.h"

#include "model/records/ResultRecords.h"
#include "model/records/SnapshotRecords.h"

#include <algorithm>

namespace {

constexpr std::size_t kTeams = 2;
constexpr std::size_t kFullTeam = 2;
constexpr int kSeats = 4;

/// Makes the first player who is me the first of the first team. False when there is none.
template <class Team, class IsMe>
bool putMeFirst(std::vector<Team>& teams, IsMe isMe) {
    for (std::size_t position = 0; position < teams.size(); ++position) {
        auto& players = teams[position].players;
        const auto me = std::ranges::find_if(players, isMe);
        if (me == players.end())
            continue;
        // Players and teams trade only their first two places, which is enough for two teams of
        // two.
        if (me - players.begin() == 1)
            std::swap(players[0], players[1]);
        if (position == 1)
            std::swap(teams[0], teams[1]);
        return true;
    }
    return false;
}

void addFreeSeat(VexloTeam& team) {
    team.players.emplace_back().seatTaken = false;
}

} // namespace

bool AppCore::isValidTableInfo(const TableInfo& table) {
    return std::ranges::any_of(table.teams, [](const VexloTeam& team) { return !team.players.empty(); });
}

void AppCore::fillInvitableFriendPlayer(TableInfo& table) {
    if (!table.isPrivate || table.teams.size() != kTeams)
        return;
    for (VexloTeam& team : table.teams) {
        // A table for two gets at most one free seat, in the first empty team. Larger ones have
        // each team filled to two.
        if (table.maxplayers != 2) {
            while (team.players.size() < kFullTeam)
                addFreeSeat(team);
        } else if (team.players.empty()) {
            return addFreeSeat(team);
        }
    }
}

void AppCore::rearrangeTeam(TableInfo& table) const {
    fillInvitableFriendPlayer(table);
    std::vector<VexloTeam>& teams = table.teams;
    if (!putMeFirst(teams, [this](const PlayerInfo& seat) { return isMe(seat.player); }))
        return;
    if (teams.size() < kTeams || teams[0].players.size() != kFullTeam || teams[1].players.size() != kFullTeam)
        return;

    // The opponent who plays after me leads the other team.
    const int mySeat = teams[0].players[0].index;
    std::vector<PlayerInfo>& opponents = teams[1].players;
    // Seats run from 1 to 4 and wrap: after seat 2 comes 2 % 4 + 1 = 3, after seat 4 comes 4 % 4 +
    // 1 = 1. An index outside that range leaves the opponents as they are.
    if (mySeat >= 1 && mySeat <= kSeats && opponents[0].index != mySeat % kSeats + 1)
        std::swap(opponents[0], opponents[1]);
}

void AppCore::rearrangeGameResult(VexloGameResultStruct& result) const {
    putMeFirst(result.teams, [this](const ResultPlayerInfo& player) { return isMe(player.playerid); });
}
