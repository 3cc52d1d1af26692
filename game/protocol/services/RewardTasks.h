// Telling the server what the player has watched to the end.
#pragma once

#include "model/records/ServiceRecords.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// Claims a video's chips. An accepted reply without a query gives no record.
class SendRewardedVideoChipsTask : public buzz::XmppNotifierTask<SendRewardedVideoChipsStruct> {
public:
    void sendRewardedVideoChips(const std::string& chips, const std::string& platform, const std::string& version,
                                bool isOwnAd, const std::string& ownAdUrl);
    std::unique_ptr<SendRewardedVideoChipsStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// The tutorial is finished.
class TutorialCompletedTask : public buzz::XmppNotifierTask<void> {
public:
    void sendCompleted(const std::string& to);
    buzz::NoRecord ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
