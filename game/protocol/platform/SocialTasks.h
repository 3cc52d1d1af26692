// Invitations, blocking a player's chat, and other games to promote.
#pragma once

#include "protocol/XmppNotifierTask.h"
#include "protocol/records/Community.h"

namespace buzz {

/// Reports who was invited. Every reply's record is the request id that was sent.
class FacebookInvitationTask : public XmppNotifierTask<std::string> {
public:
    void SendFacebookInvitation(const std::string& id, const std::string& requestId, const Jid& to);
    void SendFacebookInvitation(const std::vector<std::string>& ids, const std::string& requestId, const Jid& to);
    std::unique_ptr<std::string> ExtractFromPacket(bool ok, const XmlElement* iq) override;

private:
    std::string _requestId;
};

/// The other games to promote.
class GamePromotionsTask : public XmppNotifierTask<std::vector<PromotionalGame>> {
public:
    XmppReturnStatus GetPromotionalGames(const std::string& to, const std::string& platform);
    std::unique_ptr<std::vector<PromotionalGame>> ExtractFromPacket(bool ok, const XmlElement* iq) override;
};

} // namespace buzz

namespace talk_common {

/// `action` is "block" or "unblock". An accepted reply without a query gives no record.
class GameChatActionsTask : public buzz::XmppNotifierTask<GameChatActionStruct> {
public:
    void performChatActionFor(const std::string& to, const std::string& playerId, const std::string& action);
    std::unique_ptr<GameChatActionStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace talk_common
