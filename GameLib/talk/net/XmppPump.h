// Runs one login's XMPP client and all its tasks on a message thread.
#pragma once

#include "talk/login/XmppClient.h"
#include "xmpp/Message.h"

class XmppPumpNotify {
public:
    virtual ~XmppPumpNotify() = default;
    /// Never the same state twice in a row.
    virtual void OnStateChange(buzz::XmppEngine::State state) = 0;
};

/// May be built on any thread. From DoLogin on it belongs to the message thread that called it, and is destroyed there
/// or after that thread has stopped.
class XmppPump : public talk_base::MessageHandler, public talk_base::TaskRunner, public sigslot::has_slots<> {
public:
    explicit XmppPump(XmppPumpNotify* notify = nullptr);
    ~XmppPump() override;

    /// Lives as long as the pump, also after its stream has closed.
    buzz::XmppClient* client() const { return _client.get(); }

    /// A pump logs in once. `preAuth` may be null.
    void DoLogin(const buzz::XmppClientSettings& settings, std::unique_ptr<buzz::AsyncSocket> socket,
                 std::unique_ptr<buzz::PreXmppAuth> preAuth = nullptr);
    void DoDisconnect();
    buzz::XmppReturnStatus SendStanza(const buzz::XmlElement& stanza);

    void OnMessage(talk_base::Message* message) override;
    void WakeTasks() override;

private:
    void OnStateChange(buzz::XmppEngine::State state);

    std::shared_ptr<buzz::XmppClient> _client;
    buzz::XmppEngine::State _state = buzz::XmppEngine::State::None;
    XmppPumpNotify* _notify;
};
