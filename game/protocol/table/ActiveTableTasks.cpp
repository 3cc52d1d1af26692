/*
 * Asks which table the player is still seated at, then sends that table the player's choice about
 * returning. The address found by the first task is meant for the second, but the caller has to
 * pass it on.
 */
#include "protocol/table/ActiveTableTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace talk_common {

void CheckActiveGameTask::GetActiveTable(const buzz::Jid& to) {
    MakeQuery("get", to, wire::ns::kActiveTable);
}

std::unique_ptr<ActiveGameCheckStruct> CheckActiveGameTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    const wire::Fields query = wire::queryOf(iq, wire::ns::kActiveTable);
    auto reply = std::make_unique<ActiveGameCheckStruct>();
    // The record gets either the table or the error, depending on ok.
    if (ok)
        reply->table = buzz::Jid(query.text("table"));
    else
        query.read("error", reply->error);
    return reply;
}

void JoinActiveGameTask::JoinActiveTable(const buzz::Jid& table, const std::string& choice) {
    MakeQuery("get", table, wire::ns::kJoinActiveTable).add("choice", choice);
}

std::unique_ptr<JoinActiveGameStruct> JoinActiveGameTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = std::make_unique<JoinActiveGameStruct>();
    // Taken before ok is looked at, so a refusal names its table too. The bare form drops the
    // resource, the part after the slash.
    reply->from = buzz::Jid(wire::senderOf(iq)).bare();
    wire::queryOf(iq, wire::ns::kJoinActiveTable).read("choice", reply->choice);
    if (!ok)
        reply->error = wire::errorText(iq, wire::ns::kJoinActiveTable);
    return reply;
}

} // namespace talk_common
