// Service discovery, and registering, changing and removing an account in band.
#pragma once

#include "xmpp/XmppTask.h"

namespace buzz {

enum class DiscoQueryType {
    Information = 0,
    Items = 1,
    PasswordChange = 2,
    RegistrationForm = 3,
    Registration = 4,
    Removal = 5,
};

/// Prepare one request, then start the task. The reply is taken from any sender.
class DiscoInfoTask : public XmppTask {
public:
    explicit DiscoInfoTask(XmppSession* session) : XmppTask(session, HandlerLevel::Single) {}

    XmppReturnStatus Send(DiscoQueryType type, const Jid& jid) { return SendGet(type, jid); }
    XmppReturnStatus SendGet(DiscoQueryType type, const Jid& jid);
    XmppReturnStatus SendRequest(DiscoQueryType type, const Jid& jid, const std::string& username,
                                 const std::string& password);
    XmppReturnStatus ChangePassword(const Jid& jid, const std::string& password);
    XmppReturnStatus SendRequestUnregister(DiscoQueryType type, const Jid& jid);

    bool HandleStanza(const XmlElement* stanza) override;

    /// A result to anything but a removal, with its sender.
    sigslot::signal<const Jid&> SignalSuccess;
    sigslot::signal<> SignalRemoved;
    /// The sender and the name of the error's condition.
    sigslot::signal<const Jid&, const std::string&> SignalError;
    sigslot::signal<const Jid&, const std::string&> SignalRemovalError;

private:
    State ProcessStart() override;
    State ProcessResponse() override;
    XmppReturnStatus prepare(DiscoQueryType type, std::string_view iqType, const Jid& jid,
                             std::optional<XmlElement> query);

    DiscoQueryType _type = DiscoQueryType::Information;
    std::optional<XmlElement> _request;
};

} // namespace buzz
