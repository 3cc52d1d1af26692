// The session controller on a fresh profile, a scripted server on loopback, and a clock that the test moves.
#pragma once

#include "base/Clock.h"
#include "base/Files.h"
#include "common/TempDir.h"
#include "peer/LoopbackPeer.h"
#include "plugins/ScriptedPlugin.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "talk/CJabber.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace std::chrono_literals;

inline constexpr const char* kMyJid = "asha@guest.test/bound";

/// A profile, a server and a clock.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        base::setWritablePath(profile.path());
        talk_base::SocketAddress::clearCache();
    }
    ~ServerTest() override {
        CJabber::destruct();
        ulmek::AnalyticsHandler::resetInstance();
        base::MainQueue::takeAll();
    }

    static CJabber& jabber() { return *CJabber::getInstance(); }

    /// Lets the network thread, the server and the main thread do all they can.
    void settle() {
        do
            peer.settle();
        while (base::MainQueue::drain() > 0);
    }
    void wait(std::chrono::milliseconds time) {
        settle();
        clock.advance(time);
        settle();
    }
    void receive(std::string_view xml) {
        peer.send(xml);
        settle();
    }
    void push(std::string_view ns, std::string_view content) {
        receive(fmt::format("<iq type='set' id='push'><query xmlns='{}'>{}</query></iq>", ns, content));
    }
    void answer(const buzz::XmlElement& request, std::string_view type, std::string_view content = {}) {
        receive(fmt::format("<iq type='{}' id='{}'>{}</iq>", type, request.attr("id"), content));
    }
    /// The one stanza that the client has sent since the last look.
    buzz::XmlElement sent() {
        settle();
        std::vector<buzz::XmlElement> stanzas = peer.takeStanzas();
        if (stanzas.size() != 1)
            throw std::runtime_error(fmt::format("{} stanzas were sent, not one", stanzas.size()));
        return stanzas.front();
    }

    test::TempDir profile;
    base::ManualClock clock;
    test::LoopbackPeer peer;
    test::ScriptedPlugin store{"IAPGooglePlay", java::PluginKind::Store};
};

/// With a controller, whose session signals are noted in `events`.
class SessionTest : public ServerTest {
protected:
    SessionTest() {
        auto settings = std::make_unique<buzz::XmppClientSettings>();
        settings->host = "guest.test";
        settings->game_domain = "game.test";
        settings->platform = "android";
        settings->allow_plain = true;
        settings->server = talk_base::SocketAddress("localhost", peer.port());
        CJabber::init(std::move(settings));

        jabber().SignalLoggedIn.connect([this] { events.push_back("in"); });
        jabber().SignalCheckForMaintenance.connect([this] { events.push_back("maintenance"); });
        jabber().SignalLoggedOut.connect([this](int error, int, bool relogin) {
            events.push_back(fmt::format("out {}{}", error, relogin ? " relogin" : ""));
            jabber().Clear(logsInAgain);
        });
        settle();
    }

    /// Opens a session, and forgets what that sent and signalled.
    void logIn() {
        jabber().LoginGuest("device-1");
        peer.acceptLogin(kMyJid);
        settle();
        ASSERT_TRUE(jabber().IsLoggedIn());
        peer.takeStanzas();
        events.clear();
    }
    std::vector<std::string> takeEvents() {
        settle();
        return std::exchange(events, {});
    }

    std::vector<std::string> events;
    /// Whether the test answers a logout as the game does, with a new login.
    bool logsInAgain = false;
};
