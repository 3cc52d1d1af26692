#include "SessionFixture.h"

#include "base/Text.h"
#include "log/Log.h"
#include "xmpp/FileDescriptor.h"

#include <netinet/in.h>

using namespace testing;
using talk_base::SocketAddress;

namespace {

/// A game that logs in again after every failed attempt, as the real one does. The errors that the terminal shows
/// also go to a file, which the test reads.
class LoginFailure : public SessionTest {
protected:
    LoginFailure() {
        logsInAgain = true;
        ulmek::Log::getInstance()->setFileWrite(true, "errors.log");
    }
    ~LoginFailure() override { ulmek::Log::Destruct(); }

    /// The lines about failed logins since the last look.
    std::vector<std::string> takeFailures() {
        settle();
        const std::string text = base::readFile(ulmek::Log::getInstance()->getLogFileName()).value_or("");
        std::vector<std::string> lines;
        for (const std::string_view line : base::split(text, '\n')) {
            if (line.starts_with("Can't log in"))
                lines.emplace_back(line);
        }
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(std::exchange(_seen, lines.size())));
        return lines;
    }

private:
    std::size_t _seen = 0;
};

/// A port on loopback whose queue of connections is full, so that the system never answers a further one.
class FullPort {
public:
    FullPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        const auto raw = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener.get(), raw, size) != 0 || listen(_listener.get(), 0) != 0 ||
            getsockname(_listener.get(), raw, &size) != 0 || connect(_filler.get(), raw, size) != 0)
            throw std::runtime_error("No full port");
        port = ntohs(address.sin_port);
    }

    int port = 0;

private:
    talk_base::FileDescriptor _listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    talk_base::FileDescriptor _filler{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
};

TEST_F(LoginFailure, EachCauseIsToldOnceWithTheServerWhileTheGameGoesOnTrying) {
    test::TestAuthority stranger;
    test::LoopbackPeer untrusted(stranger.issue("localhost"));
    const int closedPort = test::LoopbackPeer().port();
    const FullPort full;
    struct Case {
        SocketAddress server;
        bool useTls;
        /// How long the attempt lasts before it is known to have failed.
        std::chrono::seconds failsAfter;
        std::string cause;
    };
    // Each cause differs from the one before, so each must be told although the last was never followed by a login.
    const Case cases[] = {
        {{"localhost", peer.port()}, false, CJabber::kLoginTimeout, "login timed out after 30 s"},
        {{"localhost", untrusted.port()},
         true,
         0s,
         "certificate verify failed: unable to get local issuer certificate"},
        {{"127.0.0.1", full.port}, false, CJabber::kConnectTimeout, "connection timed out after 15 s"},
        {{"127.0.0.1", closedPort}, false, 0s, "connection refused"},
        // A look-up of a name that doesn't resolve would leave this machine; this address fails the same way.
        {{"0.0.0.0", closedPort}, false, 0s, "no address for the name"},
    };
    const auto pass = [&](std::chrono::seconds time) {
        for (auto second = 0s; second < time; ++second) {
            untrusted.settle();
            wait(1s);
        }
        untrusted.settle();
    };
    for (const Case& each : cases) {
        const std::string line =
            fmt::format("Can't log in to {}:{}: {}", each.server.hostText(), each.server.port(), each.cause);
        SCOPED_TRACE(line);
        jabber().GetSettings()->server = each.server;
        jabber().GetSettings()->use_tls = each.useTls;
        jabber().LoginGuest("device-1");
        if (each.failsAfter > 0s) {
            pass(each.failsAfter - 1s);
            EXPECT_THAT(takeFailures(), IsEmpty());
            pass(1s);
        } else {
            pass(0s);
        }
        EXPECT_THAT(takeFailures(), ElementsAre(line));

        pass(70s);
        EXPECT_THAT(takeFailures(), IsEmpty());
        EXPECT_GE(std::ranges::count(takeEvents(), "out 0"), 2);
        jabber().Clear(false);
        // The pause after a failed attempt, so that the next case's login starts at once.
        pass(CJabber::kRetryInterval);
    }
}

TEST_F(LoginFailure, ALoginThatSucceedsLetsTheSameFailureBeToldAgain) {
    const int closedPort = test::LoopbackPeer().port();
    const auto attempt = [&] {
        jabber().GetSettings()->server = SocketAddress("127.0.0.1", closedPort);
        jabber().LoginGuest("device-1");
        wait(CJabber::kConnectTimeout);
        jabber().Clear(false);
        return takeFailures();
    };
    const std::string refused = fmt::format("Can't log in to 127.0.0.1:{}: connection refused", closedPort);
    EXPECT_THAT(attempt(), ElementsAre(refused));
    EXPECT_THAT(attempt(), IsEmpty());

    jabber().GetSettings()->server = SocketAddress("127.0.0.1", peer.port());
    logIn();
    jabber().Clear(false);
    EXPECT_THAT(attempt(), ElementsAre(refused));
}

} // namespace
