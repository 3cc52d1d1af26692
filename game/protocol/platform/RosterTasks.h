// The standard XMPP roster. The signals are raised on the network thread.
#pragma once

#include "protocol/IqTasks.h"

namespace buzz {

enum class RosterOutType { Changed = 0, Removed = 3 };

/// The contact's JID, its subscription, its name, its first group, and the kind of change.
using RosterItemSignal =
    sigslot::signal<const Jid&, const std::string&, const std::string&, const std::string&, RosterOutType>;

/// Fetches the roster, or adds or removes one contact.
class RosterOutTask : public IqRequestTask {
public:
    /// `kind` only comes back in the signals.
    explicit RosterOutTask(XmppSession* client, RosterOutType kind = RosterOutType::Changed)
        : IqRequestTask(client), _kind(kind) {}

    XmppReturnStatus Send();
    XmppReturnStatus SendRequest(const Jid& jid, bool add, const std::string& name);

    RosterItemSignal SignalRosterItem;
    sigslot::signal<> SignalRosterDone;
    /// The contact, and whether it was added.
    sigslot::signal<const Jid&, bool, RosterOutType> SignalRequestDone;
    sigslot::signal<RosterOutType> SignalAddFailed;
    /// Any other refusal, or a time-out.
    sigslot::signal<> SignalError;

private:
    void Signal(const XmlElement* reply) override;
    State OnTimeout() override;

    RosterOutType _kind;
    Jid _contact;
    bool _add = false;
};

/// Adds one contact, and waits for no reply.
class SubscriptionOutTask : public StanzaTask {
public:
    explicit SubscriptionOutTask(XmppSession* client) : StanzaTask(client) {}

    XmppReturnStatus Send(const Jid& to, const std::string& jid);
};

/// The server's changes to the roster.
class SubscriptionPushTask : public XmppTask {
public:
    explicit SubscriptionPushTask(XmppSession* client) : XmppTask(client, HandlerLevel::Type) {}

    bool HandleStanza(const XmlElement* stanza) override;

    RosterItemSignal SignalRosterItem;

private:
    State ProcessStart() override;
};

} // namespace buzz
