// The session on which the requests and listeners are created.
#pragma once

#include "xmpp/XmppTask.h"

#include <functional>

namespace buzz {

/// The session controller keeps one for as long as a login's client lives. With none, a task can still build and
/// read its message, but can't be started.
class LiveSession {
public:
    using TimeoutHandler = std::function<void(XmppTask*)>;

    /// Takes the place of any earlier one. `onTimeout` hears, on the network thread, of each unanswered request.
    LiveSession(XmppSession& client, TimeoutHandler onTimeout);
    ~LiveSession();
    LiveSession(const LiveSession&) = delete;
    LiveSession& operator=(const LiveSession&) = delete;

    /// Null or empty while there is no session.
    static XmppSession* client();
    static TimeoutHandler timeoutHandler();

private:
    XmppSession& _client;
    TimeoutHandler _onTimeout;
};

} // namespace buzz
