/*
 * Checks the encryption beneath the XMPP stream: which certificates are refused, that no login
 * leaks when the handshake fails, that data waits for the handshake, and that large amounts and
 * repeated logins leave nothing lost or open. Most tests have an authority issue an identity for a
 * LoopbackPeer and connect a client to it; one drives the SSL adapter directly, and another runs
 * the openssl command as an independent server. The fixture trusts its authority before any client
 * connects, so a refusal comes from the certificate or the peer and not from a missing root.
 */
#include "ConnectionFixture.h"
#include "talk/net/TrustedRoots.h"
#include "xmpp/Constants.h"
#include "xmpp/PhysicalSocketServer.h"

#include <openssl/ssl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

namespace {

using talk_base::FileDescriptor;
using test::LoopbackPeer;
using test::TestAuthority;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EngineState;

class TlsTest : public testing::Test {
protected:
    TlsTest() { authority.trust(); }

    TestAuthority authority;
};

TEST_F(TlsTest, ABadCertificateReceivesNoXmppByte) {
    // Its trust() is not called, so what it issues ends in an unknown issuer even though the name
    // and the dates are right.
    TestAuthority stranger;
    struct Case {
        const char* what;
        test::ServerIdentity identity;
        // The part of the message that follows "certificate verify failed: ".
        const char* failure;
    };
    // The first certificate is valid for guest.test, the domain the stream is addressed to, and
    // still fails, because the client connects to localhost and checks that name.
    const Case cases[] = {
        {"for the XMPP domain, not the host", authority.issue("guest.test"), "hostname mismatch"},
        {"expired", authority.issue("localhost", TestAuthority::Validity::Expired), "certificate has expired"},
        {"untrusted", stranger.issue("localhost"), "unable to get local issuer certificate"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        LoopbackPeer peer(each.identity);
        Connection connection(guestSettings(peer.port(), true));
        // The peer goes through its part of the login regardless. The client must write nothing in
        // return and stay in Opening.
        peer.acceptLogin(kBoundJid);

        EXPECT_THAT(peer.takeWrites(), IsEmpty());
        EXPECT_EQ(connection.closeEvents, 1);
        EXPECT_THAT(connection.states, ElementsAre(Start, Opening));
        EXPECT_EQ(connection.client().connectionFailure(), std::string("certificate verify failed: ") + each.failure);
    }
}

TEST_F(TlsTest, APeerThatSpeaksNoTlsNeverSeesTheLoginInTheClear) {
    // Built without an identity, so this peer talks plain XMPP. The client takes those bytes for a
    // TLS record, which OpenSSL reports as a wrong version number.
    LoopbackPeer peer;
    Connection connection(guestSettings(peer.port(), true));
    peer.acceptLogin(kBoundJid);
    EXPECT_EQ(connection.client().connectionFailure(), "TLS handshake failed: wrong version number");
    // Disconnecting normally writes a closing tag; after a failed handshake that must not go out
    // either.
    connection.run([&] { connection.pump.DoDisconnect(); });

    // The peer does receive the client's TLS greeting, so the test can't ask for silence. Looking
    // for "stream" covers both the opening header and the closing tag.
    EXPECT_THAT(peer.takeWrites(), testing::Each(testing::Not(testing::HasSubstr("stream"))));
    EXPECT_THAT(connection.states, ElementsAre(Start, Opening, Closed));
}

TEST_F(TlsTest, TheBuiltInRootsAllLoad) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_method()), &SSL_CTX_free);
    EXPECT_TRUE(talk_base::LoadBuiltinSSLRootCertificates(context.get()));
    // Counts what the store holds, so a root that fails to load is noticed. The number has to
    // change together with the built-in list.
    EXPECT_EQ(sk_X509_OBJECT_num(X509_STORE_get0_objects(SSL_CTX_get_cert_store(context.get()))), 39);
}

TEST_F(TlsTest, AnAdapterStartedBeforeTheConnectionHoldsDataBackUntilTheHandshakeIsDone) {
    LoopbackPeer peer(authority.issue("localhost"));
    talk_base::Thread thread;
    const auto adapter = talk_base::SSLAdapter::Create(thread.socketServer().createSocket());
    adapter->SignalConnectEvent.connect([&] {
        // Sending nothing succeeds with 0, which callers can tell apart from the -1 of a refused
        // send.
        EXPECT_EQ(adapter->Send("", 0), 0);
        EXPECT_EQ(adapter->Send("late", 4), 4);
    });
    EXPECT_EQ(adapter->StartSSL("localhost", false), 0);
    // TLS can be requested once per adapter, even if the connection hasn't been started yet.
    EXPECT_EQ(adapter->StartSSL("localhost", false), -1);
    adapter->Connect({"127.0.0.1", peer.port()});
    thread.ProcessMessages(0);
    // The peer hasn't had its turn, so the handshake can't be finished and the adapter still
    // counts as connecting.
    EXPECT_EQ(adapter->GetState(), talk_base::Socket::State::Connecting);
    // Refused, not stored: the caller has to send again after the connect event. That is why the
    // peer receives "late" alone.
    EXPECT_EQ(adapter->Send("early", 5), -1);
    EXPECT_EQ(adapter->GetError(), EWOULDBLOCK);

    // Lets the peer do its share of the handshake; the next round of messages then completes it
    // and raises the connect event, whose handler sends "late".
    peer.settle();
    thread.ProcessMessages(0);
    EXPECT_THAT(peer.takeWrites(), ElementsAre("late"));
}

TEST_F(TlsTest, MoreThanTheConnectionHoldsArrivesWholeAndInOrder) {
    constexpr std::size_t kStanzas = 16;
    LoopbackPeer peer(authority.issue("localhost"));
    Connection connection(guestSettings(peer.port(), true));
    peer.acceptLogin(kBoundJid);
    // Sixteen texts of 500,000 characters make 8 MB, more than the socket takes at once, so
    // partial writes are certain to occur. Each text repeats its own letter, from a to p, so a
    // swapped or damaged piece shows.
    const auto picture = [](std::size_t i) { return std::string(500'000, static_cast<char>('a' + i)); };
    connection.run([&] {
        for (std::size_t i = 0; i < kStanzas; ++i)
            connection.pump.SendStanza(buzz::XmlElement(buzz::QN_IQ, picture(i)));
    });

    const auto stanzas = peer.takeStanzas();
    ASSERT_EQ(stanzas.size(), kStanzas);
    // Compares inside EXPECT_TRUE so that a mismatch prints the index and not two texts of half a
    // megabyte.
    for (std::size_t i = 0; i < kStanzas; ++i)
        EXPECT_TRUE(stanzas[i].text() == picture(i)) << i;
}

TEST_F(TlsTest, LoginsAndLogoutsLeaveNoThreadOrDescriptorBehind) {
    // The iterator's own descriptor is counted too, but equally in both counts, so it cancels out.
    const auto descriptors = [] { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); };
    // Created before the first count, so that its own descriptors belong to the baseline.
    LoopbackPeer peer(authority.issue("localhost"));
    const auto before = descriptors(); // A thread that stayed would keep its wake-up descriptor.
    for (int cycle = 0; cycle < 20; ++cycle) {
        Connection connection(guestSettings(peer.port(), true));
        peer.acceptLogin(kBoundJid);
        ASSERT_EQ(connection.states.back(), Open);
        // Even cycles log out explicitly; odd ones leave the closing to the destructor of
        // Connection.
        if (cycle % 2 == 0)
            connection.run([&] { connection.pump.DoDisconnect(); });
    }
    EXPECT_FALSE(peer.isConnected());
    EXPECT_EQ(descriptors(), before);
}

/// `openssl s_server`, which prints what it receives and sends what it is given.
class StockServer {
public:
    // Starts the server with its three standard streams joined to one end of a socket pair; the
    // other end serves as its console.
    StockServer(const test::ServerIdentity& identity) {
        int ends[2];
        // Close-on-exec keeps both ends out of the child. The copies made by dup2 don't inherit
        // the flag, so the child's standard streams stay open.
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        _console = FileDescriptor(ends[0]);
        // Closed when the constructor returns. If the parent kept it, reading from the console
        // would not end when the server exits.
        const FileDescriptor childEnd(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, childEnd.get(), stream);
        // Port 0 lets the system pick a free one, which the server then prints. The array must end
        // with a null pointer.
        const char* arguments[] = {"openssl", "s_server",
                                   "-accept", "127.0.0.1:0",
                                   "-cert",   identity.certificateFile.c_str(),
                                   "-key",    identity.keyFile.c_str(),
                                   nullptr};
        // On failure the id is reset to 0, which tells the destructor that there is nothing to
        // stop.
        if (posix_spawnp(&_process, "openssl", &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
            _process = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~StockServer() {
        // Waiting after the kill removes the zombie that would otherwise remain.
        if (_process != 0 && kill(_process, SIGKILL) == 0)
            waitpid(_process, nullptr, 0);
    }

    /// Its output up to and with `end`; less if it falls silent for good.
    std::string readThrough(std::string_view end) {
        // The limit applies to each single character, so slow but steady output may take longer in
        // total.
        constexpr int kPatienceMillis = 30'000;
        std::string text;
        pollfd readable{_console.get(), POLLIN, 0};
        // Reads one byte at a time so that nothing beyond the end mark is consumed; the next call
        // continues right behind it.
        for (char c; !text.ends_with(end) && poll(&readable, 1, kPatienceMillis) > 0 && read(readable.fd, &c, 1) == 1;)
            text += c;
        return text;
    }
    // MSG_NOSIGNAL keeps a server that has exited from ending the test through SIGPIPE.
    void write(std::string_view text) { send(_console.get(), text.data(), text.size(), MSG_NOSIGNAL); }

private:
    FileDescriptor _console;
    pid_t _process = 0;
};

TEST_F(TlsTest, AStockTlsServerSeesTheExpectedBytes) {
    StockServer server(authority.issue("localhost"));
    ASSERT_THAT(server.readThrough("ACCEPT 127.0.0.1:"), testing::EndsWith(":"));
    // The previous read stopped at the colon, so this one yields the port and a line break, which
    // std::stoi ignores.
    Connection connection(guestSettings(std::stoi(server.readThrough("\n")), true));
    // Held back until the success below; it is the last thing the server is expected to print.
    connection.send("<presence/>");

    server.readThrough("<stream:stream ");
    EXPECT_EQ(server.readThrough("</auth>"),
              R"(to="guest.test" xml:lang="*" version="1.0" uversion="2.0" )"
              R"(xmlns:stream="http://etherx.jabber.org/streams" xmlns="jabber:client">)"
              "\r\n"
              R"(<ulmekauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl"><auth mechanism="PLAIN">AGFzaGEAc2VjcmV0</auth>)");
    server.readThrough("</ulmekauth>");
    server.write(fmt::format("{}<success xmlns='{}'/>", LoopbackPeer::kStreamHeader, buzz::NS_SASL));
    // Reading resumes just after the login's closing tag, so equality also shows that nothing came
    // between the login and the stanza.
    EXPECT_EQ(server.readThrough("/>"), "<presence/>");
}

} // namespace
