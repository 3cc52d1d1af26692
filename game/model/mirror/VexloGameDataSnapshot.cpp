// Rebuilding the mirror from a snapshot of the whole table.
#include "mirror/VexloGameData.h"

namespace {

// In these states myBidTurn may survive a snapshot; in any other, setTableInfo() drops it.
bool isBeforeFirstMove(VexloGameState state) {
    using enum VexloGameState;
    return state == WaitingForBid || state == BidDeclare || state == FirstTurn;
}

} // namespace

// Replaces the mirror's state step by step, and the order counts: the facts come first because
// later steps read them, and the hash comes last, once everything else is in place.
void VexloGameData::setTableInfo(const TableInfo& snapshot) {
    // Whatever was queued or awaited predates the snapshot.
    pendingRequest = OutgoingNetworkEventForGame::None;
    outgoingEvents.clear();
    incomingEvents.clear();
    currentMoverId.clear();

    active = snapshot.isactive;
    bidderId = snapshot.bidderid;
    isBaazi = snapshot.baazi;
    potInfo = {
        .from = snapshot.from, .bootvalue = snapshot.bootvalue, .potmoney = snapshot.potmoney, .cpp = snapshot.cpp};
    buyInAmount = snapshot.buyin;
    maxPlayers = snapshot.maxplayers;
    isPrivate = snapshot.isPrivate;
    inviteCode = snapshot.invite_code;
    bid = snapshot.bid;
    gameState = GetGameStateFromString(snapshot.tablestate);
    dealer = snapshot.dealer != 0;
    // The first move may have been made unseen. Its rules would then refuse the next one.
    myBidTurn = myBidTurn && isBeforeFirstMove(gameState);

    // Needs isBaazi from this snapshot, so it can't move above the assignments.
    takeRoundResults(snapshot.teams);
    // Seats are filled before the floor, whose owned houses are given to getMyPlayer().
    setPlayersInfoMap(snapshot.teams);

    table.ClearTable();
    for (const HouseStruct& record : snapshot.floor) {
        House& stored = table.AddHouse(House::fromRecord(record));
        if (record.owner)
            stored.addOwner(getMyPlayer());
    }
    // Runs after the houses and their owners are in, so that what it saves is the snapshot's floor
    // and not the cleared table.
    saveRestorationHouses();

    takeTurn(snapshot);
    takeEarnings(snapshot.teams);
    hash = calculateHash();
}

// Seats are matched by position in the lists, not by JID or index. Players whose team or seat is
// absent from the snapshot keep their former info and hand.
void VexloGameData::setPlayersInfoMap(const std::vector<VexloTeam>& snapshotTeams) {
    for (int teamIndex = 0; teamIndex < std::ssize(snapshotTeams); ++teamIndex) {
        int playerIndex = 0;
        for (const PlayerInfo& seat : snapshotTeams[teamIndex].players) {
            // A null player ends this team only; the next team is still read.
            Player* player = playerAt(teamIndex, playerIndex++);
            if (!player)
                break;
            player->setPlayerInfo(seat);
            player->hand.ClearAllCards();
            for (const CardInfo& card : seat.handcards)
                player->hand.AddCard(card.toCard());
            // Without listed cards only the count is known: a cardcount of 5 asks for 5 hidden
            // backs.
            if (seat.handcards.empty())
                player->hand.addHiddenBacks(seat.cardcount);
            else if (sortButtonTapped)
                sorttMyCard();
        }
    }
    // The first team listed is the player's own, whatever its number. If its index is 1,
    // myTeamIndex becomes 1.
    if (!snapshotTeams.empty())
        myTeamIndex = snapshotTeams.front().index;
}

// Unless this is a baazi game with exactly two teams and the first has rounds, the former results
// stay, because the check comes before the clearing.
void VexloGameData::takeRoundResults(const std::vector<VexloTeam>& snapshotTeams) {
    if (!isBaazi || snapshotTeams.size() != 2 || snapshotTeams.front().rounds.empty())
        return;
    roundResults.clear();
    for (const VexloTeam& team : snapshotTeams) {
        ResultTeamInfo& result = roundResults.emplace_back();
        result.rounds = team.rounds;
        result.totalpoints = team.totalpoints;
        for (const PlayerInfo& seat : team.players)
            result.players.push_back({.playerindex = seat.index, .playerid = seat.player});
    }
}

void VexloGameData::takeTurn(const TableInfo& snapshot) {
    turnInfo.from = snapshot.from;
    turnInfo.start = snapshot.turnStart;
    turnInfo.end = snapshot.turnEnd;
    for (const VexloTeam& team : snapshot.teams) {
        for (const PlayerInfo& seat : team.players) {
            if (seat.index == snapshot.index) {
                turnInfo.player = seat.player;
                return;
            }
        }
    }
}

// A team missing from the snapshot gets "0" points and an empty pile.
void VexloGameData::takeEarnings(const std::vector<VexloTeam>& snapshotTeams) {
    for (const int teamIndex : {kMyTeam, kOtherTeam}) {
        const VexloTeam* team = teamIndex < std::ssize(snapshotTeams) ? &snapshotTeams[teamIndex] : nullptr;
        (teamIndex == kMyTeam ? myEarnedPoints : otherEarnedPoints) = team ? team->earnedpoints : "0";

        // A team's pile is kept by its first player. The points above are set even if that seat is
        // null.
        Player* keeper = playerAt(teamIndex, 0);
        if (!keeper)
            continue;
        // The screen only needs to know whether there is a pile.
        keeper->earned.ClearAllCards();
        if (team && !team->earned.empty())
            keeper->earned.AddCard(Card(kCardBack, CardSuit::None));
    }
}
