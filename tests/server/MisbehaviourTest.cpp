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

TEST_F(Misbehaviour, AClientThatStopsReadingIsClosedAndTheRestOfWhatItSentIsIgnored) {
    Client& ann = guest("ann");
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
