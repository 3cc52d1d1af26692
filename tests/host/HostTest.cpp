/*
 * Checks what the desktop program settles before the game starts: its command line, its settings
 * and its profile folder. Parsing gives a `CommandLine`, and `applySettings` then merges the file
 * and the options into the global `Settings`, returning whether a server is known. Mistakes
 * surface as exceptions with a one-line message. A `Profile` holds its folder for as long as the
 * object lives.
 */
#include "base/Files.h"
#include "base/Settings.h"
#include "common/TempDir.h"
#include "desktop/host/CommandLine.h"
#include "desktop/host/Profile.h"
#include "log/Log.h"

#include <gmock/gmock.h>

using base::Settings;
using desktop::CommandLine;
using namespace testing;

namespace {

CommandLine parse(std::vector<const char*> arguments) {
    // Puts the program's name in front, as in a real `argv`, so tests list only the options.
    arguments.insert(arguments.begin(), "vexlo");
    return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data(), "9.9");
}

auto failsWith(const std::string& part) {
    // The text has to name the culprit and fit on one line.
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(part), Not(HasSubstr("\n"))));
}

} // namespace

TEST(CommandLine, OptionsOverrideTheSettingsFile) {
    const test::TempDir dir;
    const std::string file = dir / "my.ini";
    ASSERT_TRUE(base::writeFileAtomically(file, "[server]\nplain_port = 1\n[domains]\ngame = mine.test\n"));
    // The file names a port and a domain but no host, so there is no server to go to.
    EXPECT_FALSE(parse({"--settings", file.c_str()}).applySettings());

    const CommandLine line = parse({"--settings", file.c_str(), "--server", "games.test:7000", "--plain", "--size",
                                    "540x1170", "--log", "warn,debug", "ulmekvexlo://vexlo?play_private=1"});
    EXPECT_TRUE(line.applySettings());
    EXPECT_EQ(Settings::text("server.host"), "games.test");
    // With `--plain`, the port goes to `plain_port` and replaces the file's 1, while the file's
    // domain, which no option touches, stays.
    EXPECT_EQ(Settings::number("server.plain_port"), 7000);
    EXPECT_EQ(Settings::text("server.transport"), "plain");
    EXPECT_EQ(Settings::text("domains.game"), "mine.test");
    // The two levels named are two bits, 2 + 4.
    EXPECT_EQ(ulmek::Log::getInstance()->getLogMask(), 6u);
    EXPECT_EQ(line.size->height, 1170);
    EXPECT_EQ(line.link, "ulmekvexlo://vexlo?play_private=1");

    ASSERT_TRUE(base::writeFileAtomically(file, "[server]\nhost = localhost\n"));
    EXPECT_TRUE(parse({"--settings", file.c_str()}).applySettings());
}

TEST(CommandLine, HelpAndVersionAnswerInPlaceOfStarting) {
    EXPECT_THAT(parse({"--help"}).answer, HasSubstr("--profile"));
    EXPECT_EQ(parse({"--version"}).answer, "vexlo 9.9\n");
    EXPECT_EQ(parse({}).answer, "");
}

TEST(CommandLine, EachMistakeGetsOneLine) {
    // A port must fit in 16 bits, so 70000 fails. `/proc/version` can be read but is neither
    // settings nor a certificate, so it tests the content rather than the opening.
    const std::pair<std::vector<const char*>, const char*> mistakes[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--server", "localhost"}, "HOST:PORT"},
        {{"--server", "5223"}, "HOST:PORT"},
        {{"--server", "localhost:70000"}, "HOST:PORT"},
        {{"--size", "640"}, "WxH"},
        {{"--size", "0x0"}, "WxH"},
        {{"--log", "loud"}, "loud"},
        {{"--settings", "/no/such.ini"}, "/no/such.ini"},
        {{"--settings", "/proc/version"}, "line 1"},
        {{"--ca", "/proc/version"}, "PEM"},
    };
    // Parsing and applying share the lambda, so a mistake counts whichever of the two reports it.
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { parse(mistake.first).applySettings(); }, failsWith(mistake.second));
}

TEST(Profile, IsPrivateAndServesOneGameAtATime) {
    const test::TempDir dir;
    {
        const desktop::Profile first(dir / "data/me/");
        EXPECT_EQ(std::filesystem::status(first.folder()).permissions(), std::filesystem::perms::owner_all);
        // Without the trailing slash it is still the same folder, and `first` holds it until the
        // block ends.
        EXPECT_THAT([&] { desktop::Profile second(dir / "data/me"); }, failsWith("already running"));
    }
    EXPECT_NO_THROW(desktop::Profile again(dir / "data/me"));
    // `lock` is a file in the profile, so no folder can be made below it.
    EXPECT_THAT([&] { desktop::Profile underAFile(dir / "data/me/lock/x"); }, failsWith("can't use the profile"));
}
