// What the sources of the session controller share.
#pragma once

#include "base/Clock.h"
#include "log/Log.h"
#include "protocol/LiveSession.h"
#include "talk/CJabber.h"
#include "talk/net/XmppPump.h"
#include "talk/presence/Status.h"
#include "xmpp/PhysicalSocketServer.h"
#include "xmpp/Thread.h"

namespace session {

/// The controller's own lines, and those about the course of the connection.
inline constexpr const char* kLogTag = "JABBER";
inline constexpr const char* kStateLogTag = "Jabber";

inline void logDebug(const char* tag, const std::string& line) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, tag, line);
}

/// `function`, made to do nothing once `owner` has expired. Both belong to the main thread.
template <class Function>
auto boundTo(std::weak_ptr<const void> owner, Function function) {
    return [owner = std::move(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (!owner.expired())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace session

enum CJabber::MessageId : std::uint32_t {
    MSG_CONNECT = 0,
    MSG_CLEAR = 1,
    MSG_DISCONNECT = 2,
    MSG_POLL = 3,
    MSG_SEND_MESSAGE = 4,
    MSG_SINGLE_PING = 5,
    MSG_CONNECT_TIMEOUT = 6,
    MSG_LOGIN_TIMEOUT = 7,
    MSG_SET_PUSH_TOKEN = 8,
    MSG_GAME_PROMOTIONS = 9,
    MSG_GET_VCARD = 10,
    MSG_SET_VCARD = 11,
    MSG_PRESENCE = 13,
    MSG_INVITE_ONE = 19,
    MSG_INVITE_LIST = 20,
    MSG_CHAT_ACTION = 21,
    MSG_THEME_STORE_HASH = 22,
    MSG_THEME_STORE_ITEMS = 23,
    MSG_PURCHASE_THEME = 24,
    MSG_RUN_CLOSURE = 26,
};

/// One login. While its thread runs, the rest belongs to that thread.
struct CJabber::Connection : sigslot::has_slots<> {
    /// The socket points into this copy.
    buzz::XmppClientSettings settings;
    talk_base::PhysicalSocketServer socketServer;
    talk_base::Thread thread{&socketServer};
    std::optional<XmppPump> pump{std::in_place};
    std::optional<buzz::LiveSession> liveSession;

    /// The cached address in use; empty when the client had to look the host up.
    talk_base::DNSCache server;
    buzz::Status status;
    base::Clock::Duration startedAt{};
    /// The end of this attempt has been handled, and nothing that the client still reports counts.
    bool closed = false;
    /// The words for the time-out that ended this attempt; empty when none did.
    std::string timedOut;
};

template <class Function>
auto CJabber::whileAlive(Function function) const {
    return session::boundTo(lifetime(), std::move(function));
}

template <class Signal, class... Arguments>
void CJabber::emitOnMain(Signal& signal, const Arguments&... arguments) {
    PostToMain(whileAlive([&signal, arguments...] { signal(arguments...); }));
}
