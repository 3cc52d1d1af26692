/*
 * Builds three kinds of request and turns their replies into the records that the notifier base
 * hands on. The invitation task answers with what it remembered when sending, while the other two
 * read the reply's query. Only the chat task looks at whether the request was accepted.
 */
#include "protocol/platform/SocialTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace buzz {

void FacebookInvitationTask::SendFacebookInvitation(const std::string& id, const std::string& requestId,
                                                    const Jid& to) {
    SendFacebookInvitation(std::vector{id}, requestId, to);
}

void FacebookInvitationTask::SendFacebookInvitation(const std::vector<std::string>& ids, const std::string& requestId,
                                                    const Jid& to) {
    // Keeps the id up to its first zero byte: "ab", a zero byte and "cd" are remembered as "ab".
    // Without a zero byte, find gives npos and substr takes the whole text.
    _requestId = requestId.substr(0, requestId.find('\0'));
    const wire::FieldWriter query = MakeQuery("get", to, wire::ns::kFacebookInvitation);
    query.addEach("player", ids);
    query.add("requestid", requestId);
}

std::unique_ptr<std::string> FacebookInvitationTask::ExtractFromPacket(bool, const XmlElement*) {
    return std::make_unique<std::string>(_requestId);
}

XmppReturnStatus GamePromotionsTask::GetPromotionalGames(const std::string& to, const std::string& platform) {
    return BuildOnce([&] { MakeQuery("get", Jid(to), wire::ns::kPromotions).add("platform", platform); });
}

std::unique_ptr<std::vector<PromotionalGame>> GamePromotionsTask::ExtractFromPacket(bool, const XmlElement* iq) {
    auto games = std::make_unique<std::vector<PromotionalGame>>();
    for (const wire::Fields app : wire::queryOf(iq, wire::ns::kPromotions).all("app"))
        games->push_back({.name = app.text("name"), .imageurl = app.text("imageurl"), .applink = app.text("applink")});
    return games;
}

} // namespace buzz

namespace talk_common {

void GameChatActionsTask::performChatActionFor(const std::string& to, const std::string& playerId,
                                               const std::string& action) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kChatActions);
    query.add("playerid", playerId);
    // The two comparisons can't both be true, and any other action makes both false.
    query.addFlag("block", action == "block");
    query.addFlag("unblock", action == "unblock");
}

std::unique_ptr<GameChatActionStruct> GameChatActionsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = std::make_unique<GameChatActionStruct>();
    reply->from = wire::bareSenderOf(iq);
    // A refusal still gives a record, with nothing but the sender filled in.
    if (!ok)
        return reply;
    const wire::Fields query = wire::queryOf(iq, wire::ns::kChatActions);
    if (!query)
        return nullptr;
    query.read("playerid", reply->playerid);
    // The presence of the field decides, not its text. A reply with both counts as an unblock, and
    // one with neither leaves the action empty.
    if (query.has("unblock"))
        reply->action = "unblock";
    else if (query.has("block"))
        reply->action = "block";
    return reply;
}

} // namespace talk_common
