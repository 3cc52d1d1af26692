// What the server pushes about the player, away from any table.
#pragma once

#include "protocol/XmppListenerTask.h"
#include "protocol/records/AdminMessageInfo.h"
#include "protocol/records/AnalyticsParameter.h"
#include "protocol/records/DeeplinkData.h"
#include "protocol/records/FriendInfo.h"

namespace talk_common {

/// A link to follow.
class ProcessDeeplinkTask : public buzz::XmppListenerTask<DeeplinkData> {
public:
    ProcessDeeplinkTask();
    std::unique_ptr<DeeplinkData> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// A message to show.
class GameAdminMessageListenerTask : public buzz::XmppListenerTask<AdminMessageInfo> {
public:
    GameAdminMessageListenerTask();
    std::unique_ptr<AdminMessageInfo> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// The player's figures, and where the analytics configuration is.
class AnalyticsParameterTask : public buzz::XmppListenerTask<AnalyticsParameter> {
public:
    AnalyticsParameterTask();
    std::unique_ptr<AnalyticsParameter> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

} // namespace talk_common

namespace buzz {

/// One page of the friends list.
class FriendsInfoTask : public XmppListenerTask<FriendInfoStrct> {
public:
    FriendsInfoTask();
    std::unique_ptr<FriendInfoStrct> ExtractFromPacket(const XmlElement* iq) override;
};

/// A text to post on the social network.
class GameFBPostListenerTask : public XmppListenerTask<std::string> {
public:
    GameFBPostListenerTask();
    std::unique_ptr<std::string> ExtractFromPacket(const XmlElement* iq) override;
};

} // namespace buzz
