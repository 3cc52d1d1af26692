// Who sits at the table, who is away, and my chips.
#pragma once

#include "model/records/TableRecords.h"
#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// A seat was taken or left.
class UpdateSeatListenerTask : public buzz::XmppListenerTask<UpdateSeatStruct> {
public:
    UpdateSeatListenerTask();
    std::unique_ptr<UpdateSeatStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// My chips, level or experience changed.
class UpdateMoneyListenerTask : public buzz::XmppListenerTask<UpdateMoneyStruct> {
public:
    UpdateMoneyListenerTask();
    std::unique_ptr<UpdateMoneyStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// A player was removed from the table.
class KillUserListenerTask : public buzz::XmppListenerTask<PlayerTurnListenerStruct> {
public:
    KillUserListenerTask();
    std::unique_ptr<PlayerTurnListenerStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// The server has marked me as away.
class PlayerDeactiveListenerTask : public buzz::XmppListenerTask<BeganGameListenerStruct> {
public:
    PlayerDeactiveListenerTask();
    std::unique_ptr<BeganGameListenerStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// I am back.
class PlayerActiveTask : public buzz::XmppNotifierTask<BeganGameListenerStruct> {
public:
    void SendActive(const std::string& to);
    std::unique_ptr<BeganGameListenerStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// I give up my seat.
class LeaveTableTask : public buzz::XmppNotifierTask<void> {
public:
    void leave(const std::string& to);
    buzz::NoRecord ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
