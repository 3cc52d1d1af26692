/*
 * Reads the outcome of play into one record. The packet tells it in two halves: chips and
 * experience stand under `money`, scores under the `team` elements. The player id ties them
 * together, since a team lists the ids of its players and the `money` half becomes a map keyed by
 * id. A packet without the expected query gives null instead of a record.
 */
#include "protocol/table/ResultTask.h"

#include "protocol/Namespaces.h"
#include "protocol/table/TableFields.h"

namespace VexloJabber {
namespace {

ResultWinLossInfo readWinLoss(wire::Fields player) {
    ResultWinLossInfo outcome;
    player.read("moneywon", outcome.moneywon);
    player.read("moneylose", outcome.moneylose);
    player.read("xplevel", outcome.xplevel);
    player.read("targetxp", outcome.targetxp);
    player.read("progressxp", outcome.progressxp);
    player.read("targetreward", outcome.targetreward);
    player.read("rewardchips", outcome.rewardchips);
    player.read("oldxplevel", outcome.oldxplevel);
    player.read("showbonus", outcome.showbonusText);
    // Presence alone turns the bonus on, so a `showbonus` element with no text still counts.
    outcome.showbonus = player.has("showbonus");
    return outcome;
}

ResultTeamInfo readTeam(wire::Fields fields) {
    ResultTeamInfo team;
    fields.readStrict("teamindex", team.teamindex);
    fields.read("roundpoints", team.roundpoints);
    fields.read("roundzirn", team.roundzirn);
    fields.read("totalzirn", team.totalzirn);
    fields.read("totalpoints", team.totalpoints);
    team.rounds = wire::readRounds(fields);
    // These cards stay plain texts, unlike the CardInfo piles that wire::readCards builds.
    team.earned = fields["earned"].texts("card");
    for (const wire::Fields player : fields.all("player")) {
        // The reference is good for this pass of the loop only, as adding the next player may move
        // the earlier ones.
        ResultPlayerInfo& info = team.players.emplace_back();
        player.read("playerid", info.playerid);
        player.readStrict("playerindex", info.playerindex);
    }
    return team;
}

} // namespace

GameResultsListenerTask::GameResultsListenerTask() : XmppListenerTask({wire::ns::kResult, "query"}) {}

std::unique_ptr<VexloGameResultStruct> GameResultsListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto result = wire::recordFrom<VexloGameResultStruct>(iq);
    query["winner"].readStrict("teamindex", result->winner);
    result->tied = query.has("tied");
    // True for any reason but the exact word "leave".
    result->notLeave = query.text("resultreason") != "leave";
    query.readStrict("current_round", result->current_round);
    wire::readTimeout(query, result->start, result->end);
    for (const wire::Fields player : query["money"].all("player"))
        result->players.insert_or_assign(player.text("playerid"), readWinLoss(player));
    query.read("lastearnerid", result->lastearnerid);
    for (const wire::Fields team : query.all("team"))
        result->teams.push_back(readTeam(team));
    return result;
}

} // namespace VexloJabber
