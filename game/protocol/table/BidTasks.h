// The bid: whose turn it is, making it, and hearing of it.
#pragma once

#include "model/records/TableRecords.h"
#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// Who must bid, and until when.
class BidTurnListenerTask : public buzz::XmppListenerTask<BidTurnListenerStruct> {
public:
    BidTurnListenerTask();
    std::unique_ptr<BidTurnListenerStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// My bid. An accepted reply's record carries the bid that was sent.
class MakeBidTask : public buzz::XmppNotifierTask<MakeBidStruct> {
public:
    void MakeBid(const std::string& to, int bid);
    std::unique_ptr<MakeBidStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;

private:
    int _bid = 0;
};

/// A player has bid.
class BidValListenerTask : public buzz::XmppListenerTask<BidValStruct> {
public:
    BidValListenerTask();
    std::unique_ptr<BidValStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
