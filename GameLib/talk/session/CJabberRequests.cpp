// The platform's requests and pushes: what the main thread posts, and the tasks that the network thread starts.
#include "talk/session/Internals.h"

#include "protocol/platform/MessageTasks.h"
#include "protocol/platform/NoticeTasks.h"
#include "protocol/platform/PingTasks.h"
#include "protocol/platform/SocialTasks.h"
#include "protocol/platform/TokenTasks.h"
#include "protocol/platform/VCardTasks.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "talk/presence/PresenceOutTask.h"

namespace {

using talk_base::Task;
using Card = std::shared_ptr<VCardInfoStrt>;

// A public call packs its arguments into a payload and posts it under a message id, provided the
// session is open. On the network thread startRequest() unpacks it and starts the task, whose
// answer comes back through one of CJabber's handlers. The type that is posted and the type named
// in dataAs() must agree for each id, so the two ends have to be changed together. The standing
// tasks that listen for pushes take no message: InitListeners() starts them while the session is
// opening.
struct MessageSend {
    buzz::Jid to;
    std::string text;
};

/// The payload of the requests that carry only texts.
struct GenericStrt {
    // Read by position, so the order is a contract with startRequest(). MSG_INVITE_ONE holds the
    // invited id at 0 and the request id at 1, while MSG_INVITE_LIST holds the request id at 0 and
    // the invited ids in `list`.
    std::vector<std::string> texts;
    std::vector<std::string> list = {};
};

// Serves both the single ping and the periodic one, so a failure of either ends in OnPingFailed().
// The signal is connected before the send, so that no early failure is missed.
template <class Ping>
void startPing(CJabber& jabber) {
    auto ping = std::make_unique<Ping>(CJabber::getXmppClient());
    ping->SignalPingFailed.connect(&jabber, &CJabber::OnPingFailed);
    ping->Send();
    Task::Start(std::move(ping));
}

void sendMessage(const MessageSend& message) {
    auto task = std::make_unique<buzz::MessageOutTask>(CJabber::getXmppClient());
    task->Send(message.to, message.text);
    Task::Start(std::move(task));
}

void sendPushToken(CJabber& jabber, const std::string& token) {
    auto task = std::make_unique<buzz::SetPushTokenTask>(CJabber::getXmppClient());
    task->SignalError.connect(&jabber, &CJabber::OnSetPushTokenError);
    task->SignalSuccess.connect(&jabber, &CJabber::OnSetPushTokenSuccess);
    // A time-out weighs more than an error: SignalError is only passed on to the main thread, but
    // OnPingmeBackFailed() also moves the session to Closed.
    task->SignalTaskTimeout.connect(&jabber, &CJabber::OnPingmeBackFailed);
    task->SendSetPushToken(token);
    Task::Start(std::move(task));
}

// Setting and getting differ only in the builder, which is why both builders need the same
// signature. Either answer ends in OnVcardInfoSuccess() or OnVcardInfoError().
void sendCardRequest(CJabber& jabber, bool isSet, const Card& card, const buzz::Jid& to) {
    const auto builder = isSet ? &buzz::GetVcardInfoTask::SendSetVcard : &buzz::GetVcardInfoTask::SendGetVcard;
    buzz::Request(builder, card, to).Start(session::boundTo(jabber.lifetime(), [&jabber](bool ok, const Card& reply) {
        if (ok)
            jabber.OnVcardInfoSuccess(*reply);
        else
            jabber.OnVcardInfoError();
    }));
}

void askForPromotions(CJabber& jabber, const buzz::XmppClientSettings& settings) {
    buzz::Request(&buzz::GamePromotionsTask::GetPromotionalGames, settings.host, settings.platform)
        .Start(session::boundTo(jabber.lifetime(), [&jabber](bool ok, auto games) {
            // A good reply without a list counts as a success with no games, not as an error.
            if (ok)
                jabber.OnGamePromotionsSuccess(games ? *games : std::vector<PromotionalGame>());
            else
                jabber.OnGamePromotionsError("Error");
        }));
}

void logInvitation(bool ok) {
    ulmek::Log::getInstance()->writeLog(ok ? ulmek::Log::LOG_INFO : ulmek::Log::LOG_ERROR,
                                        ok ? "Fb Invite Successfully sent" : "Problem faced while sending fb invite",
                                        "\t");
}

/// `invited` is one id, or a list of them.
template <class Invited>
void sendInvitation(CJabber& jabber, const Invited& invited, const std::string& requestId, const buzz::Jid& to) {
    auto task = std::make_unique<buzz::FacebookInvitationTask>();
    // Bound to the session's lifetime, so a reply that comes after its end does not touch
    // `jabber`.
    task->callback = session::boundTo(jabber.lifetime(), [&jabber](bool ok, std::unique_ptr<std::string> reply) {
        // Decided at compile time: an invitation to one id is logged, one to a list is not.
        if constexpr (std::is_same_v<Invited, std::string>)
            logInvitation(ok);
        if (ok)
            jabber.OnFacebookInvitationSuccess(*reply);
        else
            jabber.OnFacebookInvitationError(*reply);
    });
    task->SendFacebookInvitation(invited, requestId, to);
    Task::Start(std::move(task));
}

} // namespace

void CJabber::SetPresence() {
    postWhileOpen(MSG_PRESENCE);
}

void CJabber::StartSinglePing() {
    postWhileOpen(MSG_SINGLE_PING);
}

void CJabber::GetVcardInfo(VCardInfoStrt card) {
    postWhileOpen(MSG_GET_VCARD, std::make_shared<VCardInfoStrt>(std::move(card)));
}

void CJabber::SetVCard(VCardInfoStrt card) {
    postWhileOpen(MSG_SET_VCARD, std::make_shared<VCardInfoStrt>(std::move(card)));
}

void CJabber::SetPushToken(const std::string& token) {
    // Analytics hears of the token only if it was posted. A token that arrives while no session is
    // open is not kept here, so the caller has to offer it again.
    if (postWhileOpen(MSG_SET_PUSH_TOKEN, GenericStrt{{token}}))
        ulmek::AnalyticsHandler::getInstance()->onPushTokenReceived(token);
}

void CJabber::SendMessageW(const buzz::Jid& to, const std::string& text) {
    // The bare Jid has no resource, so the message is addressed to the account and not to one of
    // its connected clients.
    postWhileOpen(MSG_SEND_MESSAGE, MessageSend{to.bare(), text});
}

void CJabber::GetPromotionalGames() {
    postWhileOpen(MSG_GAME_PROMOTIONS);
}

void CJabber::SendFacebookInvitation(const std::string& id, const std::string& requestId) {
    postWhileOpen(MSG_INVITE_ONE, GenericStrt{{id, requestId}});
}

void CJabber::SendFacebookInvitation(const std::vector<std::string>& ids, const std::string& requestId) {
    postWhileOpen(MSG_INVITE_LIST, GenericStrt{{requestId}, ids});
}

void CJabber::performChatActionFor(const std::string& to, const std::string& playerId, const std::string& action) {
    postWhileOpen(MSG_CHAT_ACTION, GenericStrt{{to, playerId, action}});
}

void CJabber::GetThemeStoreHash() {
    postWhileOpen(MSG_THEME_STORE_HASH);
}

void CJabber::GetThemeStoreItems(const std::string& key) {
    postWhileOpen(MSG_THEME_STORE_ITEMS, key);
}

void CJabber::purchaseTheme(const std::string& to, const std::string& name, const std::string& index,
                            const std::string& cost) {
    postWhileOpen(MSG_PURCHASE_THEME, GenericStrt{{to, name, index, cost}});
}

void CJabber::startRequest(talk_base::Message& message) {
    // Taken from the connection's own copy of the settings, so requests stay with the service that
    // this session logged in to.
    const buzz::Jid gameService(_connection->settings.game_domain);
    switch (message.id) {
    case MSG_PRESENCE:
        return InitPresence();
    case MSG_SINGLE_PING:
        return startPing<buzz::PingOutTask>(*this);
    case MSG_SEND_MESSAGE:
        return sendMessage(message.dataAs<MessageSend>());
    case MSG_SET_PUSH_TOKEN:
        return sendPushToken(*this, message.dataAs<GenericStrt>().texts.at(0));
    case MSG_GAME_PROMOTIONS:
        return askForPromotions(*this, _connection->settings);
    // Both ids carry the same Card payload, and only the id tells a set from a get.
    case MSG_GET_VCARD:
    case MSG_SET_VCARD:
        return sendCardRequest(*this, message.id == MSG_SET_VCARD, message.dataAs<Card>(), gameService);
    case MSG_INVITE_ONE: {
        const GenericStrt& invitation = message.dataAs<GenericStrt>();
        return sendInvitation(*this, invitation.texts.at(0), invitation.texts.at(1), gameService);
    }
    case MSG_INVITE_LIST: {
        const GenericStrt& invitation = message.dataAs<GenericStrt>();
        return sendInvitation(*this, invitation.list, invitation.texts.at(0), gameService);
    }
    default:
        return;
    }
}

// Sends the status that onOpen() fills in from the bound Jid, so it must not run before that.
// onOpen() calls it right afterwards, and SetPresence() posts only while the session is open.
void CJabber::InitPresence() {
    auto presence = std::make_unique<buzz::PresenceOutTask>(getXmppClient());
    presence->Send(_connection->status);
    Task::Start(std::move(presence));
}

// Called from onOpening(), before the login is complete, so the listeners are already in place
// when the session opens.
void CJabber::InitListeners() {
    startPing<buzz::PeriodicPingOutTask>(*this);
    buzz::Listen<talk_common::ProcessDeeplinkTask>(
        whileAlive([this](auto link) { SignalDeepLinkReceived(link->deeplink); }));
    buzz::Listen<buzz::FriendsInfoTask>(whileAlive([this](auto page) { OnFriendsList(std::move(*page)); }));
    buzz::Listen<talk_common::GameAdminMessageListenerTask>(
        whileAlive([this](auto message) { SignalAdminMessageReceived(*message); }));
    buzz::Listen<buzz::GameFBPostListenerTask>(whileAlive([this](auto post) { SignalFBPostReceived(*post); }));

    auto messages = std::make_unique<buzz::MessagePushTask>(getXmppClient());
    messages->SignalMessage.connect(this, &CJabber::OnMessageReceived);
    Task::Start(std::move(messages));

    // Raised directly and not through emitOnMain(), so receivers run on the thread that called
    // InitListeners(), after the tasks above have been started.
    SignalInitListeners();
}
