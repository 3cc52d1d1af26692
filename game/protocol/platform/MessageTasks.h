// Chat messages. The signals are raised on the network thread.
#pragma once

#include "model/records/ChatRecords.h"
#include "protocol/IqTasks.h"

namespace buzz {

/// Sends one message. Nothing reports whether it arrived.
class MessageOutTask : public StanzaTask {
public:
    explicit MessageOutTask(XmppSession* client) : StanzaTask(client) {}

    XmppReturnStatus Send(const Jid& to, const std::string& text);
    XmppReturnStatus SendGroup(const Jid& to, const std::string& text);
};

/// Sorts every incoming message, and raises at most one signal for it.
class MessagePushTask : public XmppTask {
public:
    explicit MessagePushTask(XmppSession* client) : XmppTask(client, HandlerLevel::Type) {}

    bool HandleStanza(const XmlElement* stanza) override;

    /// The sender, the text, its kind, and whether it was delayed.
    sigslot::signal<const Jid&, const std::string&, MessageReceivedType, bool> SignalMessage;
    /// A message of type "normal": the sender, the body and the subject.
    sigslot::signal<const Jid&, const std::string&, const std::string&> SignalNormalMessage;
    /// A delayed message of no known type: as SignalMessage, and its time stamp.
    sigslot::signal<const Jid&, const std::string&, MessageReceivedType, bool, const std::string&> SignalDelayedMessage;

private:
    State ProcessStart() override;
    void Classify(const XmlElement& message);
};

} // namespace buzz
