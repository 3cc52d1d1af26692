// A pump on a network thread of its own, with a guest's settings, and the peer that it connects to.
#pragma once

#include "peer/LoopbackPeer.h"
#include "talk/net/XmppPump.h"
#include "talk/net/XmppSocket.h"
#include "xmpp/Thread.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using EngineState = buzz::XmppEngine::State;
using EngineError = buzz::XmppEngine::Error;

inline constexpr const char* kBoundJid = "asha@guest.test/bound";

inline buzz::XmppClientSettings guestSettings(int port, bool useTls) {
    buzz::XmppClientSettings settings;
    settings.user = "asha";
    settings.host = "guest.test";
    settings.pass = talk_base::CryptString("secret");
    settings.use_tls = useTls;
    settings.server = talk_base::SocketAddress("localhost", port);
    settings.app_version = "1.2";
    settings.platform = "android";
    return settings;
}

/// One login. Its members may be read while the network thread is at rest, as it is after any call of the peer.
class Connection : private talk_base::MessageHandler, private XmppPumpNotify {
public:
    explicit Connection(const buzz::XmppClientSettings& loginSettings) : settings(loginSettings) {
        _thread.Start();
        run([this] {
            auto socket = std::make_unique<XmppSocket>(&settings);
            socket->SignalCloseEvent.connect([this](int) { ++closeEvents; });
            pump.DoLogin(settings, std::move(socket));
        });
    }
    ~Connection() override { _thread.Stop(); }

    /// Runs `work` on the network thread, and waits for it.
    void run(std::function<void()> work) { _thread.Send(this, 0, std::move(work)); }
    void send(std::string_view xml) {
        run([&] { pump.SendStanza(buzz::XmlElement::parse(xml)); });
    }
    buzz::XmppClient& client() const { return *pump.client(); }

private:
    void OnMessage(talk_base::Message* message) override { message->dataAs<std::function<void()>>()(); }
    void OnStateChange(EngineState state) override { states.push_back(state); }

    talk_base::Thread _thread; // First, since the pump's socket needs it to the end.

public:
    buzz::XmppClientSettings settings;
    std::vector<EngineState> states;
    int closeEvents = 0;
    XmppPump pump{this};
};

/// The stanzas that the peer has received, as text.
inline std::vector<std::string> takeXml(test::LoopbackPeer& peer) {
    std::vector<std::string> texts;
    for (const buzz::XmlElement& stanza : peer.takeStanzas())
        texts.push_back(stanza.Str());
    return texts;
}

/// Logged in over plain TCP.
class OpenConnectionTest : public testing::Test {
protected:
    OpenConnectionTest() {
        peer.acceptLogin(kBoundJid);
        peer.takeWrites();
    }

    /// Makes a task on the network thread, has `prepare` set it up, and starts it.
    template <class SomeTask>
    void startTask(const std::function<void(SomeTask&)>& prepare) {
        connection.run([&] {
            auto task = std::make_unique<SomeTask>(&connection.client());
            prepare(*task);
            talk_base::Task::Start(std::move(task));
        });
    }

    test::LoopbackPeer peer;
    Connection connection{guestSettings(peer.port(), false)};
};
