/*
 * Follows who holds a seat and what the player owns, and sends the two requests for coming back
 * and for leaving. The listeners give null when the expected query is not in the packet. Several
 * messages borrow a record made for another purpose and fill just the part they need, so a field
 * left at its default says nothing about the table.
 */
#include "protocol/table/SeatTasks.h"

#include "protocol/Namespaces.h"
#include "protocol/table/TableFields.h"

namespace VexloJabber {

UpdateSeatListenerTask::UpdateSeatListenerTask() : XmppListenerTask({wire::ns::kUpdateSeat, "query"}) {}

std::unique_ptr<UpdateSeatStruct> UpdateSeatListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto update = wire::recordFrom<UpdateSeatStruct>(iq);
    update->info = wire::readSeat(query["seat"]);
    // A seat push means "taken" unless its seat holds a `leave` element. The rest of the seat is
    // read either way, so the record can still tell who left.
    update->info.seatTaken = !query["seat"].has("leave");
    return update;
}

UpdateMoneyListenerTask::UpdateMoneyListenerTask() : XmppListenerTask({wire::ns::kUpdateMoney, "query"}) {}

std::unique_ptr<UpdateMoneyStruct> UpdateMoneyListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto update = std::make_unique<UpdateMoneyStruct>();
    query.read("money", update->money);
    update->showmessage = query.has("showmessage");
    query.read("message", update->message);
    query.read("level", update->level);
    query.read("xplevel", update->xplevel);
    query.read("targetxp", update->targetxp);
    query.read("progressxp", update->progressxp);
    return update;
}

KillUserListenerTask::KillUserListenerTask() : XmppListenerTask({wire::ns::kKill, "query"}) {}

std::unique_ptr<PlayerTurnListenerStruct> KillUserListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto removed = wire::recordFrom<PlayerTurnListenerStruct>(iq);
    // The turn record is reused to carry the removed player's id; its start and end times are not
    // set here.
    query.read("userid", removed->player);
    return removed;
}

PlayerDeactiveListenerTask::PlayerDeactiveListenerTask() : XmppListenerTask({wire::ns::kDeactive, "query"}) {}

std::unique_ptr<BeganGameListenerStruct> PlayerDeactiveListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    // The query has no fields to read: its arrival is the whole message.
    return QueryOf(iq) ? wire::recordFrom<BeganGameListenerStruct>(iq) : nullptr;
}

void PlayerActiveTask::SendActive(const std::string& to) {
    // The namespace says it all, so the returned writer is dropped without adding a field.
    MakeQuery("set", buzz::Jid(to), wire::ns::kActive);
}

std::unique_ptr<BeganGameListenerStruct> PlayerActiveTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = wire::recordFrom<BeganGameListenerStruct>(iq);
    // Unlike the other table requests, this one is refused inside its query.
    if (!ok)
        wire::queryOf(iq, wire::ns::kActive).read("error", reply->error);
    return reply;
}

void LeaveTableTask::leave(const std::string& to) {
    MakeQuery("set", buzz::Jid(to), wire::ns::kLeave);
}

buzz::NoRecord LeaveTableTask::ExtractFromPacket(bool, const buzz::XmlElement*) {
    // The result is null whether the server accepts or refuses, so a caller can't learn the
    // outcome from it.
    return nullptr;
}

} // namespace VexloJabber
