/*
 * Handles bidding at a table: one listener hears whose turn it is, a task sends the player's bid,
 * and another listener hears the bids made. The listeners give no record for a message without a
 * query.
 */
#include "protocol/table/BidTasks.h"

#include "protocol/Namespaces.h"
#include "protocol/table/TableFields.h"

namespace VexloJabber {

BidTurnListenerTask::BidTurnListenerTask() : XmppListenerTask({wire::ns::kBidTurn, "query"}) {}

std::unique_ptr<BidTurnListenerStruct> BidTurnListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto turn = wire::recordFrom<BidTurnListenerStruct>(iq);
    query.read("bidder", turn->bidder);
    wire::readTimeout(query, turn->start, turn->end);
    return turn;
}

void MakeBidTask::MakeBid(const std::string& to, int bid) {
    // Kept for ExtractFromPacket, which takes the bid from here and not from the reply. A second
    // MakeBid on the same task before the first reply would put the later number into that reply's
    // record.
    _bid = bid;
    MakeQuery("set", buzz::Jid(to), wire::ns::kBid).addNumber("bid", bid);
}

std::unique_ptr<MakeBidStruct> MakeBidTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = wire::recordFrom<MakeBidStruct>(iq);
    if (ok)
        reply->bid = _bid;
    else
        reply->error = wire::errorText(iq, wire::ns::kBid, "Error occured while making bid");
    return reply;
}

BidValListenerTask::BidValListenerTask() : XmppListenerTask({wire::ns::kBidValue, "query"}) {}

std::unique_ptr<BidValStruct> BidValListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto bid = wire::recordFrom<BidValStruct>(iq);
    query.read("bid", bid->bid);
    query.read("playerid", bid->playerid);
    query.read("hash", bid->hash);
    return bid;
}

} // namespace VexloJabber
