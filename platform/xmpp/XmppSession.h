// All that a task sees of its connection. The XMPP client is one; a test can be another, with no socket.
#pragma once

#include "xmpp/Jid.h"
#include "xmpp/Signal.h"
#include "xmpp/StanzaHandlers.h"
#include "xmpp/Task.h"

namespace buzz {

enum class XmppReturnStatus { Ok = 0, BadArgument = 1, BadState = 2 };

/// Must outlive the tasks that were started on it.
class XmppSession {
public:
    explicit XmppSession(talk_base::TaskRunner& runner) : _runner(runner) {}
    virtual ~XmppSession() = default;

    /// The address that the server bound; empty until the login has succeeded.
    virtual const Jid& jid() const = 0;
    /// Ok also while the login runs: the stanza then leaves right after it.
    virtual XmppReturnStatus SendStanza(const XmlElement& stanza) = 0;

    /// An id that no other call on this session gives.
    std::string NextId() { return std::to_string(_idsGiven++); }
    talk_base::TaskRunner& runner() { return _runner; }
    /// Incoming stanzas go to `handlers().dispatch`.
    StanzaHandlers& handlers() { return _handlers; }

    /// Ends every started task, without its callbacks.
    sigslot::signal<> SignalDisconnected;

private:
    talk_base::TaskRunner& _runner;
    StanzaHandlers _handlers;
    unsigned long _idsGiven = 0;
};

} // namespace buzz
