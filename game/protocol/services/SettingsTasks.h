// What the server configures after each login.
#pragma once

#include "model/records/ServiceRecords.h"
#include "protocol/XmppNotifierTask.h"
#include "protocol/records/GamePdms.h"

namespace VexloJabber {

/// The help pages, the ad set-up, the lobby's options and the table levels.
class GameStuffTask : public buzz::XmppNotifierTask<GameStuffStruct> {
public:
    void getGameStuff(const std::string& to, const std::string& version);
    std::unique_ptr<GameStuffStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber

namespace talk_common {

/// The canned messages of the table chat.
class GetPdmsTask : public buzz::XmppNotifierTask<GamePdmsStruct> {
public:
    void GetPdms(const buzz::Jid& to);
    std::unique_ptr<GamePdmsStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace talk_common
