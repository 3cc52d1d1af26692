// What one client that misbehaves can't do to the server, or to the players on it.
#include "fixtures/ServerTest.h"

#include "server/net/Clients.h"
#include "xmpp/Encoding.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>

namespace server::test {
namespace {

using Misbehaviour = ServerTest;

constexpr const char* kPing = "google:relay";
constexpr std::string_view kToNobody =
    "<message to='nobody1@guest.vexlo.test' type='chat'><body>hello</body></message>";

/// While it lives, the process can open one more file and no more.
class FileLimit {
public:
    FileLimit() {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        // The lowest number that is free; every one below it is taken.
        const int free = ::open("/dev/null", O_RDONLY);
        ::close(free);
        rlimit lowered = _saved;
        lowered.rlim_cur = static_cast<rlim_t>(free) + 1;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileLimit() { ::setrlimit(RLIMIT_NOFILE, &_saved); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

private:
    rlimit _saved{};
};

std::ptrdiff_t openFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

std::string header(const std::string& domain) {
    return "<stream:stream to='" + domain +
           "' version='1.0' xmlns:stream='http://etherx.jabber.org/streams' xmlns='jabber:client'>";
}

/// Enough messages to nobody to make at least `bytes`.
std::string messagesToNobody(std::size_t bytes) {
    std::string messages;
    while (messages.size() < bytes)
        messages += kToNobody;
    return messages;
}

/// A connection that the server has turned away closes without a word: no stream error, which the client would show
/// as a login elsewhere.
void expectTurnedAway(Client& client) {
    client.receive();
    EXPECT_TRUE(client.closed);
    EXPECT_THAT(client.inbox, IsEmpty());
}

TEST_F(Misbehaviour, OutOfFilesTheServerPausesAcceptingAndServesThoseConnected) {
    // Under the limit, the sanitizers can't look at memory either, so nothing is done there for the first time.
    Client& ann = guest("ann");
    EXPECT_TRUE(ann.ask("", kPing).ok());
    testing::internal::CaptureStderr();
    auto limit = std::make_optional<FileLimit>();
    Client& late = connect();
    server.poll();
    EXPECT_TRUE(ann.ask("", kPing).ok());
    // Each try fails again, and the timers still run: a held-back answer comes.
    hooks.delayNext(kPing, 1s);
    ann.send(fmt::format("<iq type='get' id='held'><query xmlns='{}'/></iq>", kPing));
    advance(1s);
    EXPECT_TRUE(ann.take(kPing));

    limit.reset();
    advance(Transport::kAcceptPause);
    EXPECT_TRUE(late.logIn("bob", domains.guest, "secret of bob"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr(std::strerror(EMFILE)));
}

TEST_F(Misbehaviour, AConnectionThatDoesntLogInIsClosedInTime) {
    Client& ann = guest("ann");
    const std::string start = header(domains.guest);
    const std::pair<int, std::string> silent[] = {
        {server.plainPort(), ""},
        {server.plainPort(), start},
        {server.plainPort(), start + "<ulmekauth xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"},
        // Over TLS, but without a handshake: the server's last words can't reach it.
        {server.tlsPort(), ""},
    };
    const std::ptrdiff_t filesBefore = openFiles();
    std::deque<Client> clients;
    for (const auto& [port, bytes] : silent)
        clients.emplace_back(server, port).send(bytes);

    advance(Clients::kLoginTime - kTick);
    for (Client& client : clients) {
        client.receive();
        EXPECT_FALSE(client.closed);
    }
    advance(kTick + Clients::kLastWordsTime);
    for (std::size_t index = 0; index < clients.size(); ++index) {
        SCOPED_TRACE(index);
        expectTurnedAway(clients[index]);
    }
    // The server has let go of its ends of them all.
    EXPECT_EQ(openFiles(), filesBefore + std::ssize(clients));
    EXPECT_TRUE(ann.ask("", kPing).ok());
}

TEST_F(Misbehaviour, TooManyWaitingLoginsTurnTheNextOneAway) {
    Client& ann = guest("ann");
    std::deque<Client> waiting;
    for (std::size_t count = 0; count < Clients::kMaxWaitingLogins; ++count)
        waiting.emplace_back(server, server.plainPort());
    server.poll();

    // Over TLS, the end of the stream waits for the handshake.
    std::deque<Client> turnedAway;
    turnedAway.emplace_back(server, server.plainPort());
    turnedAway.emplace_back(server, server.tlsPort(), server.rootCertificate());
    for (Client& client : turnedAway)
        expectTurnedAway(client);

    // One that logs in makes room for another.
    EXPECT_TRUE(waiting.front().logIn("bob", domains.guest, "secret of bob"));
    guest("cay");
    EXPECT_TRUE(ann.ask("", kPing).ok());
}

TEST_F(Misbehaviour, ALoginLongerThanAnyRealOneIsRefused) {
    const std::string credential = talk_base::encodeBase64(std::string("\0ann\0secret", 11));
    const std::string login = header(domains.guest) +
                              "<ulmekauth xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><auth mechanism='PLAIN'>" +
                              credential + "</auth><resource>";
    Client& fits = connect();
    fits.send(login + std::string(Clients::kMaxLoginBytes - 1000, 'a') + "</resource></ulmekauth>");
    fits.waitFor(1);
    EXPECT_THAT(fits.inbox.front().Str(), HasSubstr("success"));

    Client& tooLong = connect();
    tooLong.send(login + std::string(Clients::kMaxLoginBytes, 'a') + "</resource></ulmekauth>");
    expectTurnedAway(tooLong);
}

TEST_F(Misbehaviour, OnePassReadsOnlyAShareOfEachConnection) {
    Client& ann = guest("ann");
    Client& flood = guest("flood");
    const std::string messages = messagesToNobody(3 * Transport::kReadBytes);
    flood.send(messages);
    ann.send(fmt::format("<iq type='get' id='ping'><query xmlns='{}'/></iq>", kPing));

    server.pollSockets();
    EXPECT_TRUE(ann.hasUnread());
    const std::size_t share = Transport::kReadBytes / kToNobody.size();
    EXPECT_LE(hooks.received("message").size(), share);
    server.poll();
    EXPECT_EQ(hooks.received("message").size(), messages.size() / kToNobody.size());
}

TEST_F(Misbehaviour, AClientThatKeepsWritingIsReadAtItsRateWhileTheOthersGoOn) {
    Client& ann = guest("ann");
    Client& flood = guest("flood");
    Client& silent = connect();
    silent.send(header(domains.guest));
    const auto readOfFlood = [this] { return hooks.received("message").size() * kToNobody.size(); };
    testing::internal::CaptureStderr();

    // All of it fits in the sockets' buffers, whatever the server leaves unread.
    const std::string messages = messagesToNobody(Transport::kInputBurst + 8 * Transport::kReadBytes);
    ASSERT_EQ(flood.sendAll(messages), messages.size());
    server.poll();
    EXPECT_GT(readOfFlood(), Transport::kInputBurst - kToNobody.size());
    EXPECT_LE(readOfFlood(), Transport::kInputBurst + Transport::kReadBytes);
    EXPECT_TRUE(ann.ask("", kPing).ok());

    // Each second lets the rate more in.
    const std::size_t before = readOfFlood();
    advance(1s);
    EXPECT_NEAR(static_cast<double>(readOfFlood() - before), Transport::kInputRate, Transport::kReadBytes);
    EXPECT_TRUE(ann.ask("", kPing).ok());
    advance(Clients::kLoginTime + Clients::kLastWordsTime);
    expectTurnedAway(silent);

    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr("KB a second"));
}

TEST_F(Misbehaviour, UnfinishedStanzasShareOneBudgetAndTheLargestIsTurnedAway) {
    Client& ann = guest("ann");
    // As large as a picture's stanza may be, and never ended.
    const std::string stanza = fmt::format("<iq type='set' id='big' to='{}'><query xmlns='ulmek:game:vcards'>", game) +
                               "<vcard><DESC>" + std::string(1'000'000, 'A');
    const std::size_t fit = Clients::kMaxUnfinishedBytes / stanza.size();
    std::vector<Client*> holders;
    for (std::size_t count = 0; count < fit + 2; ++count) {
        Client& holder = guest(fmt::format("holder{}", count));
        ASSERT_EQ(holder.sendAll(stanza), stanza.size());
        holders.push_back(&holder);
    }
    // A smaller one that comes later stays.
    Client& small = guest("small");
    small.send(stanza.substr(0, 1000));
    server.poll();

    std::size_t turnedAway = 0;
    for (Client* holder : holders) {
        holder->receive();
        if (holder->closed) {
            ++turnedAway;
            EXPECT_THAT(holder->inbox, IsEmpty());
        }
    }
    EXPECT_EQ(turnedAway, 2u);
    EXPECT_EQ(hooks.players().size(), fit + 2);
    EXPECT_TRUE(ann.ask("", kPing).ok());
    // An end makes room again.
    small.send("</DESC></vcard></query></iq>");
    small.waitFor(1);
    EXPECT_EQ(small.inbox.front().attr("type"), "result");
}

TEST_F(Misbehaviour, AClientThatStopsReadingIsClosedAndTheRestOfWhatItSentIsIgnored) {
    Client& ann = guest("ann");
    // Bigger than a login may be, which the limits after the login allow.
    const std::string photo = talk_base::encodeBase64(std::string(400 << 10, 'p'));
    ASSERT_TRUE(ann.ask(game, "ulmek:game:vcards",
                        "<vcard><PHOTO><TYPE>png</TYPE><BINVAL>" + photo + "</BINVAL></PHOTO></vcard>")
                    .ok());
    const std::size_t asks = 2 * Transport::kMaxUnsentBytes / photo.size();
    std::string write;
    for (std::size_t count = 0; count < asks; ++count)
        write +=
            fmt::format("<iq type='get' id='card{}' to='{}'><query xmlns='ulmek:game:vcards'><id>{}</id></query></iq>",
                        count, game, ann.jid);
    write += fmt::format("<iq type='set' id='claim' to='{}'><query xmlns='zirn:iq:rewardedvideochips'/></iq>", game);
    ann.send(write);
    server.poll();

    EXPECT_THAT(hooks.players(), IsEmpty());
    EXPECT_EQ(hooks.chips(ann.jid), demo::kStartingChips);
    EXPECT_LT(hooks.received("ulmek:game:vcards").size(), asks);
}

} // namespace
} // namespace server::test
