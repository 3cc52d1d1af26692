/*
 * Follows the deal at a table: the pot, the hand and the floor cards arrive through listeners,
 * while a redeal and the player's arrangement of the floor are sent as queries. The listeners give
 * no record when the query is missing. The sending tasks give a record for any reply, started from
 * the packet itself by recordFrom.
 */
#include "protocol/table/DealTasks.h"

#include "protocol/Namespaces.h"
#include "protocol/table/TableFields.h"

namespace VexloJabber {

BootValListenerTask::BootValListenerTask() : XmppListenerTask({wire::ns::kCollectingPot, "query"}) {}

std::unique_ptr<BootValStruct> BootValListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto pot = wire::recordFrom<BootValStruct>(iq);
    query.read("bootvalue", pot->bootvalue);
    query.read("potmoney", pot->potmoney);
    return pot;
}

HandCardsListenerTask::HandCardsListenerTask() : XmppListenerTask({wire::ns::kHand, "query"}) {}

std::unique_ptr<CardReceivedStruct> HandCardsListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto hand = wire::recordFrom<CardReceivedStruct>(iq);
    query.read("hash", hand->hash);
    // The presence of the element is the signal; its text is not looked at.
    hand->redeal = query.has("redeal");
    query.readStrict("timeout", hand->timeout);
    hand->count = query.lenient<int>("count");
    query.read("player", hand->player);
    hand->cards = wire::readCards(query);
    return hand;
}

FloorCardsListenerTask::FloorCardsListenerTask() : XmppListenerTask({wire::ns::kFloor, "query"}) {}

std::unique_ptr<FloorCardStruct> FloorCardsListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto floor = wire::recordFrom<FloorCardStruct>(iq);
    query.read("hash", floor->hash);
    // One entry per house, in the order of the message, so a position in houses matches the
    // position of the element.
    for (const wire::Fields house : query.all("house"))
        floor->houses.push_back(wire::readHouse(house));
    return floor;
}

void RedealTask::Redeal(const std::string& to) {
    MakeQuery("set", buzz::Jid(to), wire::ns::kRedeal);
}

// ok is ignored and no error is read: a refused redeal gives the same kind of record as an
// accepted one.
std::unique_ptr<RedealValStruct> RedealTask::ExtractFromPacket(bool, const buzz::XmlElement* iq) {
    return wire::recordFrom<RedealValStruct>(iq);
}

void SendFloorStateTask::SendFloorState(const std::string& to, const std::vector<std::vector<CardInfo>>& floor) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kFloorState);
    // A house without cards still gets its element, which keeps the positions of the others:
    // houses of 2, 0 and 3 cards are sent as three elements, the second one with no cards.
    for (const std::vector<CardInfo>& house : floor)
        wire::writeCards(query.add("house"), house);
}

std::unique_ptr<SendFloorStruct> SendFloorStateTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = wire::recordFrom<SendFloorStruct>(iq);
    // An accepted reply adds nothing to the record, so the error is what tells a refusal apart.
    if (!ok)
        reply->error = wire::errorText(iq, wire::ns::kFloorState, "Error occured while sending floor state");
    return reply;
}

} // namespace VexloJabber
