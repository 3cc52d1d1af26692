// The sockets below the streams: what a connection takes once it can't be written to.
#include "server/net/Transport.h"
#include "server/net/Certificates.h"

#include "common/TempDir.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace server::test {
namespace {

using namespace std::chrono_literals;

/// Answers each read as the test says.
struct Answerer final : Transport::Receiver {
    void onOpened(ConnectionId) override {}
    void onBytes(ConnectionId connection, std::string_view) override { answer(connection); }
    void onClosed(ConnectionId) override {}

    std::function<void(ConnectionId)> answer;
};

/// A peer that writes one byte and reads nothing.
class Peer {
public:
    explicit Peer(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Can't connect");
        ::send(_socket, "x", 1, MSG_NOSIGNAL);
    }
    ~Peer() { ::close(_socket); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

private:
    int _socket;
};

TEST(Transport, OverItsCapOrCutAConnectionTakesNothingMore) {
    const ::test::TempDir folder;
    Scheduler scheduler;
    Answerer answerer;
    Transport transport(answerer, scheduler, ensureCertificates(folder.path()).identity, 0, 0);
    const std::string third(Transport::kMaxUnsentBytes / 3, 'x');

    // All within one read, as a client's many requests are: a batch holds it back.
    std::vector<std::size_t> held;
    answerer.answer = [&](ConnectionId connection) {
        for (int count = 0; count < 5; ++count) {
            transport.send(connection, third);
            held.push_back(transport.unsentBytes(connection));
        }
        EXPECT_FALSE(transport.isOpen(connection));
    };
    const Peer overTheCap(transport.plainPort());
    for (int round = 0; round < 1000 && held.empty(); ++round)
        transport.wait(10ms);
    EXPECT_THAT(held, testing::ElementsAre(third.size(), 2 * third.size(), 3 * third.size(), 0, 0));

    bool answered = false;
    answerer.answer = [&](ConnectionId connection) {
        transport.cut(connection);
        transport.send(connection, "after the cut");
        EXPECT_EQ(transport.unsentBytes(connection), 0u);
        answered = true;
    };
    const Peer cut(transport.plainPort());
    for (int round = 0; round < 1000 && !answered; ++round)
        transport.wait(10ms);
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace server::test
