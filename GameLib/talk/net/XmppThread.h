// A self-contained thread with one pump, for a connection that needs no session controller.
#pragma once

#include "talk/net/XmppPump.h"
#include "xmpp/Thread.h"

/// A subclass that overrides OnStateChange must call Stop in its own destructor.
class XmppThread : public talk_base::Thread, public XmppPumpNotify, public talk_base::MessageHandler {
public:
    XmppThread() = default;
    ~XmppThread() override { Stop(); }

    /// For use on this thread.
    buzz::XmppClient* client() const { return _pump.client(); }

    void Login(const buzz::XmppClientSettings& settings);
    void Disconnect();

    void OnMessage(talk_base::Message* message) override;
    void OnStateChange(buzz::XmppEngine::State) override {}

private:
    /// The socket and the pre-login object point into these, so they are declared before the pump that owns those.
    std::optional<buzz::XmppClientSettings> _settings;
    XmppPump _pump{this};
};
