// A move: whose turn it is, making it, and hearing of it.
#pragma once

#include "model/records/CardRecords.h"
#include "model/records/TableRecords.h"
#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// Who must move, and until when.
class PlyerTurnListenerTask : public buzz::XmppListenerTask<PlayerTurnListenerStruct> {
public:
    PlyerTurnListenerTask();
    std::unique_ptr<PlayerTurnListenerStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// My move. An accepted reply holds the move as the server applied it.
class SendMoveTask : public buzz::XmppNotifierTask<MoveInfo> {
public:
    void SendMove(const std::string& to, const MoveInfo& move);
    std::unique_ptr<MoveInfo> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// Another player has moved.
class CardsMoveListenerTask : public buzz::XmppListenerTask<MoveInfo> {
public:
    CardsMoveListenerTask();
    std::unique_ptr<MoveInfo> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
