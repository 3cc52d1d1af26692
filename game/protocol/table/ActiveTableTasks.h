// Finding the table where I still hold a seat, and going back to it.
#pragma once

#include "protocol/XmppNotifierTask.h"
#include "protocol/records/TableReplies.h"

namespace talk_common {

/// Asks the game service for my unfinished table.
class CheckActiveGameTask : public buzz::XmppNotifierTask<ActiveGameCheckStruct> {
public:
    void GetActiveTable(const buzz::Jid& to);
    std::unique_ptr<ActiveGameCheckStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// Goes back to that table ("yes"), which then sends its snapshot, or gives it up ("no").
class JoinActiveGameTask : public buzz::XmppNotifierTask<JoinActiveGameStruct> {
public:
    void JoinActiveTable(const buzz::Jid& table, const std::string& choice);
    std::unique_ptr<JoinActiveGameStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace talk_common
