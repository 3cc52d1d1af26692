// The leaderboards.
#pragma once

#include "model/records/ServiceRecords.h"
#include "protocol/XmppNotifierTask.h"
#include "protocol/records/Community.h"

namespace VexloJabber {

/// The one that the game shows. A reply without a query gives no record.
class GetLeaderBoardTask : public buzz::XmppNotifierTask<VexloLeaderInfoStruct> {
public:
    void GetLeaderBoard(const std::string& to);
    std::unique_ptr<VexloLeaderInfoStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber

namespace talk_common {

/// The platform's own.
class GetLeaderBoardTask : public buzz::XmppNotifierTask<LeaderBoardInfo> {
public:
    void GetLeaderBoard(const std::string& to);
    std::unique_ptr<LeaderBoardInfo> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace talk_common
