// The start of a deal: the pot, the hands and the floor.
#pragma once

#include "model/records/CardRecords.h"
#include "model/records/TableRecords.h"
#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"
#include "protocol/records/TableReplies.h"

namespace VexloJabber {

/// The boot has been collected.
class BootValListenerTask : public buzz::XmppListenerTask<BootValStruct> {
public:
    BootValListenerTask();
    std::unique_ptr<BootValStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// Cards dealt to one player. Only that player is told their faces; `count` is how many this push deals.
class HandCardsListenerTask : public buzz::XmppListenerTask<CardReceivedStruct> {
public:
    HandCardsListenerTask();
    std::unique_ptr<CardReceivedStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// The houses dealt onto the floor.
class FloorCardsListenerTask : public buzz::XmppListenerTask<FloorCardStruct> {
public:
    FloorCardsListenerTask();
    std::unique_ptr<FloorCardStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// The bidder asks for a new deal.
class RedealTask : public buzz::XmppNotifierTask<RedealValStruct> {
public:
    void Redeal(const std::string& to);
    std::unique_ptr<RedealValStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// Tells the table which cards each floor house holds.
class SendFloorStateTask : public buzz::XmppNotifierTask<SendFloorStruct> {
public:
    void SendFloorState(const std::string& to, const std::vector<std::vector<CardInfo>>& floor);
    std::unique_ptr<SendFloorStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
