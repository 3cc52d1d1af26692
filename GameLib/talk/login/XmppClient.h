// One login's connection: it joins the socket to the engine, and is the session of every XMPP task.
#pragma once

#include "talk/login/PreXmppAuth.h"
#include "talk/login/XmppClientSettings.h"
#include "talk/net/AsyncSocket.h"
#include "xmpp/XmppEngine.h"

namespace buzz {

/// Connects once, as a task of its runner. After Connect, everything happens on the runner's thread.
class XmppClient : public talk_base::Task, public XmppSession, public sigslot::has_slots<> {
public:
    explicit XmppClient(talk_base::TaskRunner& runner);
    ~XmppClient() override;

    /// Copies what it needs of the settings and reports Start; the socket connects when the task runs.
    /// BadArgument without a socket, BadState the second time. `preAuth` may be null.
    XmppReturnStatus Connect(const XmppClientSettings& settings, const std::string& lang,
                             std::unique_ptr<AsyncSocket> socket, std::unique_ptr<PreXmppAuth> preAuth);
    /// Reports Closed with Error::None, unless the stream has closed before.
    XmppReturnStatus Disconnect();

    const Jid& jid() const override;
    XmppReturnStatus SendStanza(const XmlElement& stanza) override;

    XmppEngine::State GetState() const;
    /// Why the stream closed; Error::None until it has.
    XmppEngine::Error GetError(int* subcode = nullptr) const;
    /// The server's element for an Error::Stream, or null.
    const XmlElement* GetStreamError() const;
    /// Why the connection couldn't be made or was lost below XMPP, in a few words: no address for the server, the
    /// system's error or TLS's. Empty while neither has happened.
    std::string connectionFailure() const;

    std::string appName() const;
    std::string appVersion() const;
    std::string platform() const;

    std::string GetStateName(State state) const override;

    /// Closed comes once, after every XMPP task has been ended. A slot must not destroy the client.
    sigslot::signal<XmppEngine::State> SignalStateChange;

private:
    class Private;

    static constexpr State PRE_XMPP_LOGIN = kFirstOwnState;
    static constexpr State START_XMPP_LOGIN = kFirstOwnState + 1;

    State Process(State state) override;
    State ProcessStart() override;
    State ProcessPreXmppLogin();
    State ProcessStartXmppLogin();
    State ProcessResponse() override { return kBlocked; }

    std::unique_ptr<Private> _private;
};

} // namespace buzz
