// The whole state of a table in one push.
#pragma once

#include "model/records/SnapshotRecords.h"
#include "protocol/XmppListenerTask.h"

namespace VexloJabber {

/// Sent on taking a seat and on rejoining. To get one, see CheckActiveGameTask.
class TableInfoListenerTask : public buzz::XmppListenerTask<TableInfo> {
public:
    TableInfoListenerTask();
    std::unique_ptr<TableInfo> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
