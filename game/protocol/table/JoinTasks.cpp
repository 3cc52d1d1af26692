/*
 * Sends the requests that seat the player and reads the replies. A send method passes its
 * namespace to MakeQuery and fills in the query; the matching ExtractFromPacket looks for the
 * answer under that same namespace, so the two must change together. Joining a public table and
 * creating a private one share readSeating, as their accepted replies differ here by just the
 * invite code. A refusal still yields a record, with its `error` filled in, rather than a null
 * pointer.
 */
#include "protocol/table/JoinTasks.h"

#include "protocol/Namespaces.h"
#include "protocol/table/TableFields.h"

namespace VexloJabber {
namespace {

constexpr std::string_view kJoinFailed = "Error occured while joining new game.";

// The writer comes by value, yet what it adds lands in the caller's query. "normal" is the one
// word that wire::readBaazi takes as false, so both sides must keep its spelling.
void writeMode(wire::FieldWriter query, bool baazi) {
    query.add("type", baazi ? "baazi" : "normal");
}

void writeClient(wire::FieldWriter query, const std::string& platform, const std::string& version) {
    query.add("platform", platform);
    query.add("version", version);
}

// `ns` must be the namespace the request went out in, because the fields and the error are both
// looked up under it. After a refusal the seat count and the mode keep their defaults.
std::unique_ptr<StartNewStruct> readSeating(bool ok, const buzz::XmlElement* iq, std::string_view ns) {
    auto reply = wire::recordFrom<StartNewStruct>(iq);
    if (ok) {
        const wire::Fields query = wire::queryOf(iq, ns);
        query.readStrict("num_players", reply->num_players);
        reply->baazi = wire::readBaazi(query);
    } else {
        reply->error = wire::errorText(iq, ns, kJoinFailed);
    }
    return reply;
}

} // namespace

void JoinVexloGameTask::joinGame(const std::string& to, int num_players, const std::string& platform,
                                 const std::string& version, bool baazi, bool twohouse) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kPlay);
    query.addNumber("num_players", num_players);
    writeMode(query, baazi);
    writeClient(query, platform, version);
    query.addFlag("twohouse", twohouse);
}

std::unique_ptr<StartNewStruct> JoinVexloGameTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    return readSeating(ok, iq, wire::ns::kPlay);
}

void CreatePrivateTableTask::createtable(const std::string& to, int num_players, bool baazi,
                                         const std::string& chipsperpoint, const std::string& platform,
                                         const std::string& version, bool twohouse) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kCreateTable);
    query.addNumber("num_players", num_players);
    query.add("chipsperpoint", chipsperpoint);
    writeClient(query, platform, version);
    writeMode(query, baazi);
    query.addFlag("twohouse", twohouse);
}

std::unique_ptr<StartNewStruct> CreatePrivateTableTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = readSeating(ok, iq, wire::ns::kCreateTable);
    // readSeating has already stored the error of a refusal, so the code is added to an accepted
    // reply alone.
    if (ok)
        wire::queryOf(iq, wire::ns::kCreateTable).read("invite_code", reply->invite_code);
    return reply;
}

void JoinPrivateTableTask::joinTable(const std::string& to, const std::string& invite_code, const std::string& platform,
                                     const std::string& version) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kJoinPrivateTable);
    query.add("invite_code", invite_code);
    writeClient(query, platform, version);
}

std::unique_ptr<BeganGameListenerStruct> JoinPrivateTableTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = wire::recordFrom<BeganGameListenerStruct>(iq);
    // An accepted reply that lacks the expected query counts as a failure too and gets an error
    // text.
    if (!ok || !wire::queryOf(iq, wire::ns::kJoinPrivateTable))
        reply->error = wire::errorText(iq, wire::ns::kJoinPrivateTable, kJoinFailed);
    return reply;
}

void StartNewGameTask::StartNewGame(const std::string& to, const std::string& game, const std::string& player,
                                    bool baazi) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kStart);
    query.add("game", game);
    query.addFlag("playagain", _playagain);
    query.addFlag("baazi", baazi);
    query.add("player", player);
}

void StartNewGameTask::PlayGameAgain(const std::string& to, const std::string& game, const std::string& player,
                                     bool baazi) {
    // Must be set before the call below, which writes it into the query as `playagain`; the rest
    // of the request is the same as for a first game.
    _playagain = true;
    StartNewGame(to, game, player, baazi);
}

std::unique_ptr<StartNewStruct> StartNewGameTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    // Built without recordFrom, because `from` is to hold the new game's id, read from `gameid`.
    // After a refusal it stays at its default.
    auto reply = std::make_unique<StartNewStruct>();
    if (ok)
        wire::queryOf(iq, wire::ns::kStart).read("gameid", reply->from);
    else
        reply->error = wire::errorText(iq, wire::ns::kStart, "Error occured while starting new game.");
    return reply;
}

} // namespace VexloJabber
