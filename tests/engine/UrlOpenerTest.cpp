/*
 * Checks that an address goes to an outside program and that the game hears, on a later frame,
 * whether it was opened. Small programs stand in for the system's: some end at once, and one
 * script waits at a named pipe until the test lets it go.
 */
#include "EngineTest.h"

#include "engine/host/Services.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>

namespace engine {
namespace {

/// The system's opener at work, with stand-ins for the program it runs.
class SystemOpener : public EngineTest {
protected:
    // The opener is set for the whole process and would otherwise stay in place for the next test.
    ~SystemOpener() override { setUrlOpener(nullptr); }

    /// Opens the address with `program`, and returns what the main thread then heard.
    std::optional<bool> openWith(const std::string& program, const std::string& url) {
        setUrlOpener(systemUrlOpener(program));
        std::optional<bool> heard;
        openUrl(url, [&](bool opened) { heard = opened; });
        EXPECT_FALSE(heard) << "heard within the call";
        stage.waitFor([&] { return heard.has_value(); });
        return heard;
    }

    /// A program that notes its one argument, waits for a number on its gate and exits with it.
    std::string gatedProgram() {
        const std::string program = profile / "opener";
        EXPECT_EQ(mkfifo(gate().c_str(), S_IRUSR | S_IWUSR), 0);
        // The script writes its argument without a line end, so the file can be compared with the
        // address byte for byte. Reading from the pipe then holds it until someone writes a number
        // there.
        EXPECT_TRUE(base::writeFileAtomically(program, "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted().string() +
                                                           "'\nread status < '" + gate().string() +
                                                           "'\nexit \"$status\"\n"));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }
    std::filesystem::path gate() const { return profile / "gate"; }
    std::filesystem::path noted() const { return profile / "noted"; }
};

TEST_F(SystemOpener, AnAddressIsOpenedOnlyWhenTheProgramRanAndExitedWithZero) {
    const std::string notRunnable = profile / "plain-file";
    ASSERT_TRUE(base::writeFileAtomically(notRunnable, "just text"));
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"true", "mailto:help@a.test", true},
        {"false", "mailto:help@a.test", false},
        {"no-such-opener-anywhere", "mailto:help@a.test", false},
        {notRunnable, "https://a.test/", false},
        {"true", "file:///etc/passwd", false},
    };
    // The result is empty if no answer came, which equals neither true nor false, so a refusal has
    // to be reported too. The last case fails although its program would succeed: the address
    // itself is refused.
    for (const auto& [program, url, opens] : cases)
        EXPECT_EQ(openWith(program, url), opens) << program << ' ' << url;
}

TEST_F(SystemOpener, TheProgramRunsBesideTheGameAndGetsTheAddressAsItIs) {
    // Full of characters that a shell would expand or split on. They have to arrive as one
    // unchanged argument.
    const std::string url = "mailto:a@b.test?subject=$(reboot);%20`id`'\" *";
    setUrlOpener(systemUrlOpener(gatedProgram()));
    std::optional<bool> heard;
    EXPECT_TRUE(openUrl(url, [&](bool opened) { heard = opened; }));

    ASSERT_TRUE(stage.waitFor([&] { return std::filesystem::exists(noted()); }));
    // Frames go on while the program waits, so opening does not block the game.
    stage.run(1);
    EXPECT_FALSE(heard) << "the program is still waiting";
    // Opening the pipe for writing waits until the script reads from it. The status 3 then counts
    // as not opened.
    std::ofstream(gate()) << "3\n";
    ASSERT_TRUE(stage.waitFor([&] { return heard.has_value(); }));
    EXPECT_FALSE(*heard);
    EXPECT_EQ(base::readFile(noted()), url);
}

} // namespace
} // namespace engine
