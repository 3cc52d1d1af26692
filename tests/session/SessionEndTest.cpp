/*
 * Drives the session controller through the ways in which a session or a login can end, against a
 * scripted loopback server and a clock that moves only when told to. The fixture turns session
 * signals into short strings such as "out 2 relogin", and takeEvents() settles both sides before
 * it hands them over and empties the list. The fixture's logout handler calls Clear(logsInAgain),
 * so a test that sets that flag gets a new login after each logout signalled. Several tests call
 * peer.settle() in place of settle(), which leaves the main queue undrained and shows the state
 * between the two threads.
 */
#include "SessionFixture.h"

#include "log/Log.h"

#include <malloc.h>

using namespace testing;
using talk_base::SocketAddress;

namespace {

using SessionEnd = SessionTest;

// The text holds printf conversions, so a log call that took it as its format would look for
// arguments that nobody passed.
constexpr const char* kStreamError =
    "<stream:error><text xmlns='urn:ietf:params:xml:ns:xmpp-streams'>Replaced %s%n</text></stream:error>";

// For /proc/self/fd the iterator's own descriptor is counted too. It is there in each count, so
// comparing two counts cancels it out.
long countEntries(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

/// A sanitizer's allocator replaces the C library's, whose own count then stays at 0.
std::size_t bytesInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
/// The allocator counts the freed blocks that it caches for this thread as in use, so that cache is filled first.
std::size_t bytesInUse() {
    constexpr std::size_t kLargestCached = 1040;
    constexpr std::size_t kMoreThanCached = 16;
    // The 16 blocks of one size are alive together and freed together at the end of the pass. That
    // fills the cache for the size, so a measurement before and one after contain the same share
    // of cached blocks.
    for (std::size_t size = 8; size <= kLargestCached; size += 8)
        const std::vector<std::vector<char>> blocks(kMoreThanCached, std::vector<char>(size));
    return mallinfo2().uordblks;
}
#endif

TEST_F(SessionEnd, TheReasonDecidesWhetherTheAddressIsKept) {
    struct Case {
        const char* reason;
        bool loggedIn;
        std::function<void()> end;
        std::vector<std::string> events;
    };
    // The header opens the stream first, so the error arrives before any login is complete. The
    // same error after a login is a case of its own, with other events.
    const auto errorAtLogin = [this] { peer.send(std::string(peer.kStreamHeader) + kStreamError); };
    const Case cases[] = {
        {"not authorised", false, [this] { peer.refuseLogin("<not-authorized/>"); }, {"out 4 relogin"}},
        {"stream error at login", false, errorAtLogin, {"out 2 relogin"}},
        {"logout to switch", true, [] { jabber().DoLogout(true); }, {"out 0 relogin"}},
        {"plain logout", true, [] { jabber().DoLogout(false); }, {"maintenance", "out 0"}},
        {"stream error later", true, [this] { peer.send(kStreamError); }, {"maintenance", "out 2"}},
        {"login unanswered", false, [this] { wait(CJabber::kLoginTimeout); }, {"maintenance", "out 0"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reason);
        // A case that signals maintenance expects an empty cache at its end, so the entry is put
        // back for each case.
        SocketAddress::AddCachedHost("localhost", talk_base::IPAddress("127.0.0.1"));
        if (each.loggedIn)
            logIn();
        else
            jabber().LoginGuest("device-1");
        settle();
        each.end();
        EXPECT_EQ(takeEvents(), each.events);
        // The expected events decide the count: "plain logout" starts with "maintenance" and must
        // leave 0 hosts, "logout to switch" starts with "out 0 relogin" and must leave 1.
        EXPECT_EQ(SocketAddress::CacheSize(), each.events.front() == "maintenance" ? 0 : 1);
        EXPECT_FALSE(jabber().isMainThreadActive());
    }
}

TEST_F(SessionEnd, TheServersErrorTextIsLoggedAsItIs) {
    logIn();
    ulmek::Log::getInstance()->setLogMask(ulmek::Log::LOG_DEBUG);
    ulmek::Log::getInstance()->setFileWrite(true, "session.log");
    receive(kStreamError);
    EXPECT_THAT(base::readFile(ulmek::Log::getInstance()->getLogFileName()),
                Optional(HasSubstr("Logged Out...  Replaced %s%n")));
    // The fixture's teardown doesn't touch the log, so the test ends the instance that it has
    // reconfigured.
    ulmek::Log::Destruct();
}

TEST_F(SessionEnd, ASilentServerWithSeveralRequestsPendingCausesOneLogout) {
    logsInAgain = true;
    logIn();
    int timeouts = 0;
    jabber().SignalTaskTimedOut.connect([&](const std::string&) { ++timeouts; });
    jabber().GetVcardInfo({});
    jabber().GetPromotionalGames();
    jabber().SetPushToken("token");
    jabber().StartSinglePing();

    // Only the peer is settled here. The main queue stays undrained until takeEvents(), which is
    // why the controller is neither logged in nor logged out in between.
    peer.settle();
    clock.advance(35s);
    peer.settle();
    EXPECT_FALSE(jabber().IsLoggedIn() || jabber().IsLoggedOut()) << "until the main thread has heard";
    EXPECT_THAT(takeEvents(), ElementsAre("out 0"));
    EXPECT_EQ(timeouts, 3);

    peer.acceptLogin(kMyJid);
    EXPECT_THAT(takeEvents(), ElementsAre("in"));
    EXPECT_EQ(peer.connectionCount(), 2);
}

TEST_F(SessionEnd, ALostSinglePingEndsItAfterFifteenSeconds) {
    logIn();
    jabber().StartSinglePing();
    // wait() settles before it moves the clock, so the ping is out at 0 s. The checks then fall at
    // 10 s and at 15 s.
    wait(10s);
    EXPECT_THAT(takeEvents(), IsEmpty());
    wait(5s);
    EXPECT_THAT(takeEvents(), ElementsAre("out 0"));
}

TEST_F(SessionEnd, ALoginThatSucceedsAfterItsTimeoutDoesNotCount) {
    jabber().LoginGuest("device-1");
    settle();
    // The clock is moved without wait(), which would drain the main queue. The server's acceptance
    // therefore comes before the main thread has been given a chance to handle the timeout.
    clock.advance(CJabber::kLoginTimeout);
    peer.acceptLogin(kMyJid);
    EXPECT_THAT(takeEvents(), ElementsAre("out 0"));
}

TEST_F(SessionEnd, WhatAClearedLoginHadToReportSparesTheNext) {
    jabber().LoginGuest("device-1");
    peer.refuseLogin("<not-authorized/>");
    // Nothing has drained the main queue since the refusal, so its logout is still unreported. The
    // new login must not receive it: "in" has to come alone.
    jabber().Clear(true);
    peer.acceptLogin(kMyJid);
    EXPECT_THAT(takeEvents(), ElementsAre("in"));
}

TEST_F(SessionEnd, NothingIsReportedOnceTheControllerIsGone) {
    logIn();
    peer.send("<iq type='set' id='1'><query xmlns='ulmek:game:deeplink'><deeplink>x</deeplink></query></iq>");
    jabber().OnPurchaseSuccess("{}", "");
    jabber().DoLogout(true);
    // Brings the deeplink and the logout as far as the main queue, but doesn't drain it.
    // takeEvents() does so after destruct(), when a logout handler that still ran would make
    // getInstance() throw.
    peer.settle();
    CJabber::destruct();
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THROW(CJabber::getInstance(), JabberException);
}

TEST_F(SessionEnd, AServerThatIsDownIsRetriedAtAPaceUntilItIsBack) {
    struct Case {
        const char* failure;
        SocketAddress server;
        std::chrono::seconds pace;
    };
    // The temporary peer is gone at the end of this statement, which leaves a port where nobody
    // listens.
    const int closedPort = test::LoopbackPeer().port();
    const Case cases[] = {
        {"refused", {"127.0.0.1", closedPort}, CJabber::kConnectTimeout},
        {"no address", {"0.0.0.0", closedPort}, CJabber::kRetryInterval},
    };
    logsInAgain = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.failure);
        jabber().GetSettings()->server = each.server;
        jabber().LoginGuest("device-1");
        constexpr int kSeconds = 60;
        // Steps of one second let the main thread handle each failure and start the next login in
        // time. A single wait of 60 s would settle only before and after the jump.
        for (int second = 0; second < kSeconds; ++second)
            wait(1s);
        EXPECT_NEAR(std::ranges::count(takeEvents(), "out 0"), kSeconds / each.pace.count(), 1);

        // The attempt that is under way still has the old address.
        jabber().GetSettings()->server = SocketAddress("127.0.0.1", peer.port());
        // The first wait lets the attempt at the old address fail, the second lets the next one
        // start. Hence one more "out 0" before "in".
        wait(each.pace);
        wait(CJabber::kRetryInterval);
        peer.acceptLogin(kMyJid);
        EXPECT_THAT(takeEvents(), ElementsAre("maintenance", "out 0", "in"));
        jabber().Clear(false);
    }
}

TEST_F(SessionEnd, AServerThatKeepsAskingForTlsGetsOnePromptLoginAndThenAPace) {
    logsInAgain = true;
    jabber().LoginGuest("device-1");
    const auto refuse = [this] {
        peer.refuseLogin("<use_tls/>");
        settle();
        return peer.connectionCount();
    };
    // The first refusal is followed at once by connection 2. The second opens nothing until the
    // retry interval has passed, and so does the third, which gives 3 and then 4.
    EXPECT_EQ(refuse(), 2);
    EXPECT_EQ(refuse(), 2);
    wait(CJabber::kRetryInterval);
    EXPECT_EQ(refuse(), 3);
    wait(CJabber::kRetryInterval);
    EXPECT_EQ(peer.connectionCount(), 4);
}

TEST_F(SessionEnd, AFailedAddressGivesWayToTheNext) {
    SocketAddress::AddCachedHost("localhost", talk_base::IPAddress("127.0.0.2")); // The server isn't there.
    SocketAddress::AddCachedHost("localhost", talk_base::IPAddress("127.0.0.1"));
    logsInAgain = true;
    jabber().LoginGuest("device-1");
    wait(CJabber::kConnectTimeout);
    peer.acceptLogin(kMyJid);
    EXPECT_THAT(takeEvents(), ElementsAre("out 0", "in"));
}

TEST_F(SessionEnd, FiveHundredCyclesLeakNothing) {
    constexpr int kCycles = 500;
    constexpr int kCyclesPerTls = 25;
    test::TestAuthority authority;
    authority.trust();
    test::LoopbackPeer tlsPeer(authority.issue("localhost"));

    const auto cycle = [&](int number) {
        const bool useTls = number % kCyclesPerTls == 0;
        test::LoopbackPeer& server = useTls ? tlsPeer : peer;
        jabber().GetSettings()->use_tls = useTls;
        jabber().GetSettings()->server = SocketAddress("localhost", server.port());
        jabber().LoginGuest("device-1");
        server.acceptLogin(kMyJid);
        settle();
        jabber().GetVcardInfo({});
        jabber().DoLogout(true);
        EXPECT_THAT(takeEvents(), ElementsAre("in", "out 0 relogin"));
        // What the peer has gathered would otherwise pile up in this process and look like a leak.
        server.takeStanzas();
        server.takeWrites();
    };
    // The bound is inclusive, so numbers 0 and 25 both use TLS and its caches are warm as well
    // before the first measurement.
    for (int number = 0; number <= kCyclesPerTls; ++number) // Fills the caches of the libraries.
        cycle(number);

    const long threads = countEntries("/proc/self/task");
    const long descriptors = countEntries("/proc/self/fd");
    const std::size_t bytes = bytesInUse();
    for (int number = 0; number < kCycles && !HasFailure(); ++number)
        cycle(number);

    EXPECT_LE(countEntries("/proc/self/task"), threads + 1); // The kernel lists a joined thread a moment longer.
    EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
    constexpr std::size_t kSmallestBlock = 32;
    // The margin is 500 * 32 / 2 = 8000 bytes. One lost block of 32 bytes in each cycle would add
    // 16000 and fail.
    EXPECT_LT(bytesInUse(), bytes + kCycles * kSmallestBlock / 2);
}

} // namespace
