/*
 * Tests the non-blocking socket against a peer on the loopback interface, and the cache of host
 * addresses that connecting relies on. The socket tests record every signal as a word in a list.
 * Nothing is reported until the test itself runs the thread's loop, so each step can be compared
 * with exactly the events it caused. The cache tests work on static state shared by the whole
 * process, and therefore clear it before and after.
 */
#include "peer/LoopbackPeer.h"
#include "xmpp/PhysicalSocketServer.h"
#include "xmpp/Thread.h"

#include <gmock/gmock.h>

#include <csignal>

namespace talk_base {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The thread isn't started: the test runs its loop.
class SocketTest : public testing::Test {
protected:
    SocketTest() {
        socket->SignalConnectEvent.connect([this] { events.push_back("connect"); });
        socket->SignalReadEvent.connect([this] { events.push_back("read"); });
        socket->SignalWriteEvent.connect([this] { events.push_back("write"); });
        socket->SignalCloseEvent.connect([this](int error) { events.push_back("close " + std::to_string(error)); });
    }

    std::vector<std::string> takeEvents() {
        // Handles what is pending without waiting for more. The list is emptied as it is returned,
        // so no event is seen twice.
        thread.ProcessMessages(0);
        return std::exchange(events, {});
    }

    void connect() {
        ASSERT_EQ(socket->Connect({"127.0.0.1", peer.port()}), 0);
        ASSERT_THAT(takeEvents(), ElementsAre("connect"));
    }

    test::LoopbackPeer peer;
    Thread thread;
    // Must stay below thread, so that it is destroyed before the socket server that created it.
    std::unique_ptr<Socket> socket = thread.socketServer().createSocket();
    std::vector<std::string> events;
};

TEST_F(SocketTest, ReportsTheCloseOnceAndOnlyAfterTheLastByte) {
    connect();
    peer.send("ab");
    peer.hangUp();
    // Reads one byte at a time: as long as 'b' is unread, the loop reports "read" again and holds
    // the close back.
    for (const char expected : {'a', 'b'}) {
        EXPECT_THAT(takeEvents(), ElementsAre("read"));
        char byte = 0;
        EXPECT_EQ(socket->Recv(&byte, 1), 1);
        EXPECT_EQ(byte, expected);
    }
    EXPECT_THAT(takeEvents(), ElementsAre("close 0"));
    EXPECT_THAT(takeEvents(), ElementsAre());
}

TEST_F(SocketTest, WritingToAPeerThatLeftFailsWithoutASignal) {
    // With the default action the signal would end the test process, so getting past the sends
    // proves that none was raised.
    std::signal(SIGPIPE, SIG_DFL);
    connect();
    peer.hangUp();
    // This one may still succeed, since the system learns only from the peer's reply that nobody
    // is there. The next one fails.
    socket->Send("a", 1);
    EXPECT_EQ(socket->Send("b", 1), -1);
    EXPECT_THAT(takeEvents(), ElementsAre("close " + std::to_string(EPIPE)));
}

TEST_F(SocketTest, TellsWhenAFullConnectionHasRoomAgain) {
    connect();
    const std::string block(1 << 16, ' ');
    // Fills the system's buffers until no more is accepted.
    while (socket->Send(block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(socket->GetError(), EWOULDBLOCK);
    peer.settle();
    EXPECT_THAT(takeEvents(), ElementsAre("write"));
}

TEST_F(SocketTest, ARefusedConnectionEndsInTheCloseEvent) {
    // The temporary peer is gone at the end of this line, which leaves a port where nobody
    // listens.
    const int unusedPort = test::LoopbackPeer().port();
    // Returns 0 although it will fail, as the refusal only arrives later as an event.
    ASSERT_EQ(socket->Connect({"127.0.0.1", unusedPort}), 0);
    EXPECT_THAT(takeEvents(), ElementsAre("close " + std::to_string(ECONNREFUSED)));
}

TEST_F(SocketTest, AReceiverMayDestroyTheSocket) {
    // Runs after the fixture's own slot, so "read" is recorded before the socket dies inside its
    // own signal.
    socket->SignalReadEvent.connect([this] { socket.reset(); });
    connect();
    peer.send("a");
    EXPECT_THAT(takeEvents(), ElementsAre("read"));
    EXPECT_FALSE(peer.isConnected());
}

class DnsCacheTest : public testing::Test {
protected:
    DnsCacheTest() { SocketAddress::clearCache(); }
    ~DnsCacheTest() override { SocketAddress::clearCache(); }

    static std::string next(const std::string& host) { return SocketAddress::next(host).value().ip.Str(); }
};

TEST_F(DnsCacheTest, LooksANameUpOnlyWhenAskedAndKeepsIt) {
    for (const char* numeric : {"10.0.0.1", "::1"})
        EXPECT_EQ(SocketAddress(numeric, 1, true).ip().Str(), numeric);
    SocketAddress address("localhost", 5223);
    EXPECT_TRUE(address.isUnresolved());
    EXPECT_EQ(SocketAddress::CacheSize(), 0);

    EXPECT_TRUE(address.ResolveIP(false, true));
    EXPECT_EQ(address.ip().Str(), "127.0.0.1");
    EXPECT_TRUE(SocketAddress::FindCachedHost("localhost", address.ip()));
    // The new address replaces the resolved one, while the name stays.
    address.SetIP(IPAddress("10.0.0.1"));
    EXPECT_EQ(address.hostText(), "localhost");
}

TEST_F(DnsCacheTest, AStaleAddressStaysUntilItIsRemoved) {
    const DNSCache stale{"localhost", IPAddress("10.0.0.1")};
    SocketAddress::AddCachedHost(stale.host, stale.ip);
    // The cached address wins over a real lookup, even though it is wrong.
    EXPECT_EQ(SocketAddress("localhost", 1, true).ip(), stale.ip);
    SocketAddress::RemoveCachedHost(stale);
    EXPECT_EQ(SocketAddress("localhost", 1, true).ip().Str(), "127.0.0.1");
}

TEST_F(DnsCacheTest, WalksAHostsAddressesInTurn) {
    for (const char* ip : {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.2"})
        SocketAddress::AddCachedHost("game", IPAddress(ip));
    SocketAddress::AddCachedHost("other", IPAddress("10.0.0.1"));
    EXPECT_EQ(SocketAddress::CacheSize(), 4);
    EXPECT_FALSE(SocketAddress::next("unknown"));

    // The braces guarantee that the calls run from left to right.
    const std::vector round{next("game"), next("game"), next("game")};
    EXPECT_THAT(round, UnorderedElementsAre("10.0.0.1", "10.0.0.2", "10.0.0.3"));
    EXPECT_EQ(round.front(), "10.0.0.1") << "a later address never gets ahead of the first";
    EXPECT_EQ((std::vector{next("game"), next("game"), next("game")}), round);
}

TEST_F(DnsCacheTest, AnEntryInHandSurvivesAClearFromAnotherThread) {
    std::jthread networkChanges([](const std::stop_token& stop) {
        while (!stop.stop_requested())
            SocketAddress::clearCache();
    });
    const DNSCache entry{"a-host-name-long-enough-for-the-heap", IPAddress("10.0.0.1")};
    for (int i = 0; i < 2000; ++i) {
        SocketAddress::AddCachedHost(entry.host, entry.ip);
        // A clear may fall between the two calls, and then value_or lets the empty result pass.
        // Only a damaged entry fails.
        ASSERT_EQ(SocketAddress::next(entry.host).value_or(entry), entry);
    }
}

} // namespace
} // namespace talk_base
