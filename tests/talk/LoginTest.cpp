/*
 * Plays out logins between a real client and a scripted peer on the local host, and compares the
 * bytes the client writes, the states it reports and the error it ends with. Most tests build
 * settings that point at the peer, let a Connection open, take the opening writes, and then feed
 * the peer the answer under test. That order matters, because opening writes left untaken would be
 * counted among those that follow the answer. The later tests vary the setup: a login step that
 * refuses, a standalone thread, and the choice of SASL mechanism without any connection.
 */
#include "ConnectionFixture.h"
#include "talk/login/XmppAuth.h"
#include "talk/net/XmppThread.h"
#include "xmpp/Constants.h"

namespace {

using test::LoopbackPeer;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EngineState;

// A std::string, so that the cases below can join literals to it with +.
const std::string kServerHeader(LoopbackPeer::kStreamHeader);

TEST(Login, AGuestLogsInOverTlsWithHeaderAndLoginInOneWrite) {
    test::TestAuthority authority;
    // The client verifies the peer's certificate against this authority, so it has to be trusted
    // before the Connection is made.
    authority.trust();
    LoopbackPeer peer(authority.issue("localhost"));
    auto settings = guestSettings(peer.port(), true);
    settings.resource = "phone";
    settings.login_type = "guest";
    // Holds markup characters on purpose: the deviceid element below must carry them as &lt; and
    // &gt;.
    settings.device_id = "d<1>";
    settings.old_user_device_id = "d0";
    settings.old_user_android_id = "a0";
    settings.network_type = "wifi";
    Connection connection(settings);

    // The literals join into one string, so ElementsAre expects a single write that holds both the
    // header and the login.
    EXPECT_THAT(peer.takeWrites(),
                ElementsAre(R"(<stream:stream to="guest.test" xml:lang="*" version="1.0" uversion="2.0" )"
                            R"(xmlns:stream="http://etherx.jabber.org/streams" xmlns="jabber:client">)"
                            "\r\n"
                            R"(<ulmekauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl"><type>guest</type>)"
                            R"(<deviceid>d&lt;1&gt;</deviceid><old_user_device_id>d0</old_user_device_id>)"
                            R"(<old_user_android_id>a0</old_user_android_id>)"
                            R"(<auth mechanism="PLAIN">AGFzaGEAc2VjcmV0</auth><version>1.2</version>)"
                            R"(<platform>android</platform><resource>phone</resource><language>english</language>)"
                            R"(</ulmekauth>)"));
    // The peer is asked for under its host name, while the stream header above is addressed to
    // guest.test.
    EXPECT_EQ(peer.requestedName(), "localhost");

    peer.acceptLogin(kBoundJid);
    EXPECT_THAT(connection.states, ElementsAre(Start, Opening, Open));
    EXPECT_EQ(connection.client().jid().Str(), kBoundJid);
}

TEST(Login, WithoutALoginKindNoDeviceIdIsSent) {
    LoopbackPeer peer;
    // login_type stays unset, and with it the type and deviceid elements disappear although
    // device_id has a value. The unset resource is still written, as an empty element.
    auto settings = guestSettings(peer.port(), false);
    settings.device_id = "d1";
    Connection connection(settings);

    EXPECT_THAT(takeXml(peer),
                ElementsAre(R"(<ulmekauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl">)"
                            R"(<auth mechanism="PLAIN">AGFzaGEAc2VjcmV0</auth><version>1.2</version>)"
                            R"(<platform>android</platform><resource/><language>english</language></ulmekauth>)"));
}

// Each case opens a new connection, queues a stanza, lets the peer give one answer and checks that
// the client goes from Opening straight to Closed with the given code.
TEST(Login, EachFailureGivesItsCodeAndSendsNothingQueued) {
    const auto header = [](std::string_view attributes) {
        // The element is left open, as a stream header is; the cases change its attributes one at
        // a time.
        return fmt::format("<stream:stream xmlns:stream='{}' {}>", buzz::NS_STREAM, attributes);
    };
    const auto failure = [](std::string_view content) {
        // The stream closes right after the failure, so these cases also show that the failure
        // decides the code: a header followed by a bare close gives 9.
        return fmt::format("{}<failure xmlns='{}'>{}</failure></stream:stream>", kServerHeader, buzz::NS_SASL, content);
    };
    // The codes are plain numbers, which pins the numeric values of EngineError. In the third
    // answer the text alone fills stanzaBytes, so the leading tag takes the stanza over the limit.
    // The last three answers share use_tls: alone it gives 14, with tls_not_supported 13, and with
    // missing-username as well 12.
    const std::pair<std::string, int> cases[] = {
        {"HTTP/1.1 400 Bad Request\r\n", 1},
        {"<!DOCTYPE stream []>" + kServerHeader, 1},
        {kServerHeader + "<a>" + std::string(buzz::XmlLimits().stanzaBytes, 'x'), 1},
        {kServerHeader + "<stream:error/></stream:stream>", 2},
        {header("xmlns='jabber:client' id='1' version='1.1'"), 3},
        {header("xmlns='jabber:server' id='1' version='1.0'"), 3},
        {header("xmlns='jabber:client' version='1.0'"), 3},
        {"<stream xmlns='jabber:client' id='1' version='1.0'>", 3},
        {failure("<not-authorized/>"), 4},
        {kServerHeader + "<stream:features/>", 4},
        {kServerHeader + "<success/>", 4},
        {kServerHeader + "</stream:stream>", 9},
        {failure("<use_tls/><tls_not_supported/><missing-username xmlns='google:auth'/>"), 12},
        {failure("<use_tls/><tls_not_supported/>"), 13},
        {failure("<use_tls/>"), 14},
    };
    for (const auto& [answer, code] : cases) {
        // Cut to 300 characters because the oversized answer would flood the report.
        SCOPED_TRACE(answer.substr(0, 300));
        LoopbackPeer peer;
        Connection connection(guestSettings(peer.port(), false));
        // Removes the header and the login, so that the IsEmpty check below sees just what was
        // written after the answer.
        peer.takeWrites();
        // Queued while the login is still pending; since the login fails, it must be dropped
        // rather than written.
        connection.send("<presence/>");
        peer.send(answer);

        EXPECT_THAT(connection.states, ElementsAre(Start, Opening, Closed));
        EXPECT_EQ(static_cast<int>(connection.client().GetError()), code);
        EXPECT_THAT(peer.takeWrites(), IsEmpty());
        EXPECT_FALSE(peer.isConnected());
    }
}

TEST(Login, StanzasSentMeanwhileFollowTheSuccessInOrder) {
    LoopbackPeer peer;
    Connection connection(guestSettings(peer.port(), false));
    peer.takeWrites();
    connection.send("<iq id='1'/>");
    peer.send(kServerHeader);
    // One stanza is queued before the server's header and one after it; the header alone must
    // release neither.
    connection.send("<iq id='2'/>");
    EXPECT_THAT(peer.takeWrites(), IsEmpty());

    peer.send(fmt::format("<success xmlns='{}'/>", buzz::NS_SASL));
    // Both stanzas leave in one write, in the order they were sent. The quotes turn from single to
    // double because the stanzas are serialized anew.
    EXPECT_THAT(peer.takeWrites(), ElementsAre(R"(<iq id="1"/><iq id="2"/>)"));
    EXPECT_EQ(connection.states.back(), Open);
    // This success element names no JID, so there is none to report.
    EXPECT_TRUE(connection.client().jid().empty());
}

TEST(Login, AnAddressThatLeadsNowhereClosesAtOnce) {
    LoopbackPeer peer;
    auto settings = guestSettings(peer.port(), false);
    settings.server = talk_base::SocketAddress("0.0.0.0", peer.port());
    Connection connection(settings);

    EXPECT_EQ(peer.connectionCount(), 0);
    // Opening is skipped and no error is set, so a caller can recognize this case by the states
    // alone.
    EXPECT_THAT(connection.states, ElementsAre(Start, Closed));
    EXPECT_EQ(connection.client().GetError(), EngineError::None);
}

TEST_F(OpenConnectionTest, AClientConnectsOnlyOnce) {
    connection.run([&] {
        auto& settings = connection.settings;
        // The missing socket is reported even though the client is already connected, so the
        // arguments are checked before the state. The next call passes a socket and gets as far as
        // BadState.
        EXPECT_EQ(connection.client().Connect(settings, "", nullptr, nullptr), buzz::XmppReturnStatus::BadArgument);
        EXPECT_EQ(connection.client().Connect(settings, "", std::make_unique<XmppSocket>(&settings), nullptr),
                  buzz::XmppReturnStatus::BadState);
    });
    EXPECT_EQ(peer.connectionCount(), 1);
    EXPECT_THAT(connection.states, ElementsAre(Start, Opening, Open));
}

TEST(Login, APreLoginStepThatGivesNoWayInClosesTheClient) {
    struct Refusing : XmppAuth {
        using XmppAuth::XmppAuth;
        bool IsAuthorized() const override { return false; }
    };
    struct WithoutMechanism : XmppAuth {
        using XmppAuth::XmppAuth;
        std::unique_ptr<buzz::SaslMechanism> CreateSaslMechanism(std::string_view) override { return nullptr; }
    };
    // Runs DoLogin from within the thread's message loop. The step is moved into the pump, so each
    // Attempt serves for one login.
    struct Attempt : talk_base::MessageHandler {
        void OnMessage(talk_base::Message*) override {
            pump.DoLogin(settings, std::make_unique<XmppSocket>(&settings), std::move(step));
        }
        EngineError errorWith(std::unique_ptr<buzz::PreXmppAuth> newStep) {
            step = std::move(newStep);
            thread.Post(this);
            // Handles what is already posted and returns. The error is read right afterwards, so
            // the refusal has to come without any answer from the peer.
            thread.ProcessMessages(0);
            return pump.client()->GetError();
        }

        // The order of the members matters: settings reads the peer's port when it is initialized,
        // and the pump, declared last, is destroyed first, while the settings its socket points to
        // still exist.
        LoopbackPeer peer;
        buzz::XmppClientSettings settings = guestSettings(peer.port(), false);
        std::unique_ptr<buzz::PreXmppAuth> step;
        talk_base::Thread thread;
        XmppPump pump;
    };
    EXPECT_EQ(Attempt().errorWith(std::make_unique<Refusing>(nullptr)), EngineError::Unauthorized);
    EXPECT_EQ(Attempt().errorWith(std::make_unique<WithoutMechanism>(nullptr)), EngineError::Auth);
}

TEST(Login, TheStandaloneThreadKeepsItsOwnCopyOfTheSettings) {
    test::TestAuthority authority;
    authority.trust();
    LoopbackPeer peer(authority.issue("localhost"));
    XmppThread thread;
    // The settings are a temporary that is gone before Start runs, so the login can succeed only
    // from a copy the thread has made.
    thread.Login(guestSettings(peer.port(), true));
    thread.Start();

    EXPECT_THAT(takeXml(peer), ElementsAre(testing::HasSubstr("AGFzaGEAc2VjcmV0</auth><version>1.2</version>")));
    peer.acceptLogin(kBoundJid);
    EXPECT_EQ(thread.client()->GetState(), Open);
    thread.Disconnect();
    EXPECT_FALSE(peer.isConnected());
}

TEST(Sasl, ACookieIsPreferredAndPlainNeedsEncryptionOrLeave) {
    const std::vector<std::string> offered{"PLAIN", "X-GOOGLE-COOKIE", "X-GOOGLE-TOKEN"};
    const buzz::XmppClientSettings settings;
    XmppAuth auth(&settings);
    // Without a cookie PLAIN is chosen, even unencrypted. Once StartPreXmppAuth has supplied "c",
    // the token mechanism wins although PLAIN is still offered.
    EXPECT_EQ(auth.ChooseBestSaslMechanism(offered, false), "PLAIN");
    auth.StartPreXmppAuth(buzz::Jid("a@b"), {}, {}, "c");
    EXPECT_EQ(auth.ChooseBestSaslMechanism(offered, false), "X-GOOGLE-TOKEN");
    EXPECT_EQ(auth.CreateSaslMechanism("X-GOOGLE-TOKEN")->StartSaslAuth()->Str(buzz::NS_SASL),
              R"(<auth mechanism="X-GOOGLE-TOKEN">AGFAYgBj</auth>)");

    // The false here forbids PLAIN on an unencrypted stream: the same offer yields PLAIN when
    // encrypted, and no mechanism when not.
    buzz::PlainSaslHandler strict({}, {}, false, {});
    EXPECT_EQ(strict.ChooseBestSaslMechanism(offered, true), "PLAIN");
    EXPECT_EQ(strict.ChooseBestSaslMechanism(offered, false), "");
}

} // namespace
