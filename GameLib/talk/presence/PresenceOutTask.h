// Sends one presence stanza.
#pragma once

#include "talk/presence/Status.h"
#include "xmpp/XmppTask.h"

namespace buzz {

/// Prepare the stanza with one of the Send calls, then start the task. A later call replaces an earlier one's stanza.
class PresenceOutTask : public XmppTask {
public:
    explicit PresenceOutTask(XmppSession* session) : XmppTask(session) {}

    // Until the task has run.
    XmppReturnStatus Send(const Status& status);
    XmppReturnStatus SendDirected(const Jid& jid, const Status& status);
    XmppReturnStatus SendProbe(const Jid& jid);

    // Until the task is started.
    /// Announces the hash of the user's picture to everyone, whatever the JID.
    XmppReturnStatus SendHash(const Jid& jid, const std::string& hash, const Status& status);
    XmppReturnStatus SendSubscribe(const Jid& jid, bool subscribe);
    XmppReturnStatus SendSubscribed(const Jid& jid, bool subscribed);
    /// `jid` is the room, with the nick as its resource.
    XmppReturnStatus SendJoinRoom(const Jid& jid);
    /// Also asks for the last `seconds` of the room's history.
    XmppReturnStatus SendRejoinRoom(const Jid& jid, int seconds);
    XmppReturnStatus SendLeaveRoom(const Jid& jid);

    static XmlElement TranslateStatus(const Status& status);

private:
    State ProcessStart() override;
    XmppReturnStatus prepare(XmlElement stanza, State latest);

    std::optional<XmlElement> _stanza;
};

} // namespace buzz
