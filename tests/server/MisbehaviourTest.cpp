// What one client that misbehaves can't do to the server, or to the players on it.
#include "fixtures/ServerTest.h"

#include "server/net/Clients.h"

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

} // namespace
} // namespace server::test
