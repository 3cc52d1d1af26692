/*
 * Requests two separate leaderboards and turns each reply into a record with one row per leader,
 * in the order of the message. The two tasks share a class name and are told apart by their C++
 * namespace. They also differ in query type, XML namespace, the place of the leaders in the reply
 * and the handling of a reply without a query.
 */
#include "protocol/services/LeaderBoardTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace VexloJabber {

void GetLeaderBoardTask::GetLeaderBoard(const std::string& to) {
    MakeQuery("set", buzz::Jid(to), wire::ns::kLeaderBoard);
}

std::unique_ptr<VexloLeaderInfoStruct> GetLeaderBoardTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    const wire::Fields query = wire::queryOf(iq, wire::ns::kLeaderBoard);
    // This test stands before the one for ok, so even a refusal gives no record, and no error
    // text, when it has no query.
    if (!query)
        return nullptr;
    auto board = std::make_unique<VexloLeaderInfoStruct>();
    if (!ok) {
        board->error = wire::errorText(iq, wire::ns::kLeaderBoard,
                                       "Error occured while retrieving leaderboard. Please try again.");
        return board;
    }
    // The leaders sit one level down, inside "friend". The rank is an attribute of the leader, the
    // other values are child elements.
    for (const wire::Fields leader : query["friend"].all("leader")) {
        board->leaders.push_back({
            .rank = leader.attribute("rank"),
            .user = leader.text("user"),
            .name = leader.text("name"),
            .gender = leader.text("gender"),
            .money = leader.text("money"),
            .url = leader.text("url"),
            .fbid = leader.text("fbid"),
        });
    }
    return board;
}

} // namespace VexloJabber

namespace talk_common {

void GetLeaderBoardTask::GetLeaderBoard(const std::string& to) {
    MakeQuery("get", buzz::Jid(to), wire::ns::kPlatformLeaderBoard);
}

std::unique_ptr<LeaderBoardInfo> GetLeaderBoardTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto board = std::make_unique<LeaderBoardInfo>();
    if (!ok) {
        board->error = wire::errorText(iq, wire::ns::kPlatformLeaderBoard, "Error retrieving leaderboard");
        return board;
    }
    // Here the leaders are direct children of the query, and no rank is read, so a row's place in
    // the list is all that orders it.
    for (const wire::Fields leader : wire::queryOf(iq, wire::ns::kPlatformLeaderBoard).all("leader")) {
        LeaderInfoStruct& row = board->leaders.emplace_back();
        leader.read("level", row.level);
        leader.read("user", row.user);
        leader.read("name", row.name);
        leader.read("gender", row.gender);
        leader.read("hash", row.hash);
        leader.read("money", row.money);
    }
    return board;
}

} // namespace talk_common
