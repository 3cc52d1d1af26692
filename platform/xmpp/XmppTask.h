// The base of every task that sends or receives stanzas.
#pragma once

#include "xmpp/Constants.h"
#include "xmpp/XmppSession.h"

#include <list>
#include <optional>

namespace buzz {

/// Is offered stanzas from its start to its end. HandleStanza queues what it takes; the steps then read the queue.
class XmppTask : public talk_base::Task, public XmppStanzaHandler, public sigslot::has_slots<> {
public:
    /// Without a session, a task can build and read stanzas but not be started.
    explicit XmppTask(XmppSession* session, HandlerLevel level = HandlerLevel::None);

    XmppSession* GetClient() const { return _session; }

    bool HandleStanza(const XmlElement*) override { return false; }

    /// An `iq` with "type", "to" and "id" in this order, each only when it isn't empty.
    static XmlElement MakeIq(std::string_view type, const Jid& to, std::string_view id);
    /// Whether the stanza is an `iq` with that id, of any type, from `sender`; an empty `sender` means anyone.
    static bool MatchResponseIqFromArbitrary(const XmlElement* stanza, const Jid& sender, std::string_view id);

    /// For a task to raise in its OnTimeout.
    sigslot::signal<XmppTask*> SignalTaskTimeout;

protected:
    /// Whether the stanza is an `iq` with that id, of any type, from the server: no sender, or the user's own domain
    /// or bare JID.
    bool MatchResponseIqFromServer(const XmlElement* stanza, std::string_view id) const;

    XmppReturnStatus SendStanza(const XmlElement& stanza);

    /// Keeps a copy and wakes the task.
    void QueueStanza(const XmlElement* stanza);
    /// Takes the oldest queued stanza.
    std::optional<XmlElement> NextStanza();

    virtual void OnDisconnect() { Abort(); }
    void OnStarted() override;
    void Stop() override;

private:
    XmppSession* _session;
    HandlerLevel _level;
    std::list<XmlElement> _queue;
};

} // namespace buzz
