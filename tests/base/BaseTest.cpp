#include "base/Clock.h"
#include "base/Files.h"
#include "base/MainQueue.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "common/TempDir.h"

#include <cmath>
#include <gmock/gmock.h>
#include <limits>

using namespace base;
using namespace std::chrono_literals;

TEST(Clock, MovesOnlyByHandAndNeverGoesBack) {
    int jumps = 0;
    Clock::Duration reached;
    {
        ManualClock clock(100s);
        const ClockWatcher watcher([&] { ++jumps; });
        const auto start = Clock::monotonic();
        clock.advance(1h + 900ms);
        reached = Clock::monotonic();
        EXPECT_EQ(reached - start, 1h + 900ms);
        EXPECT_EQ(Clock::wallSeconds(), 3700.0);
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_GE(Clock::monotonic(), reached);
}

TEST(MainQueue, RunsInOrderAndLeavesNewPostsForTheNextDrain) {
    std::string order;
    MainQueue::post([&] {
        order += 'a';
        MainQueue::post([&] { order += 'c'; });
    });
    MainQueue::post([&] { order += 'b'; });
    MainQueue::drain();
    EXPECT_EQ(order, "ab");
    MainQueue::drain();
    EXPECT_EQ(order, "abc");
}

TEST(Settings, AFileOverridesDefaultsAndItsMistakesNameTheLine) {
    Settings::load("# mine\n[server]\n tls_port = 7000\r\n");
    EXPECT_EQ(Settings::number("server.tls_port"), 7000);
    EXPECT_EQ(Settings::text("server.host"), "localhost");

    for (const char* bad : {"[server]\nhots = x", "[server]\ntls_port = many", "[server]\nplain_port = 70000",
                            "[server]\ntls_port = -1", "\nnonsense"})
        EXPECT_THAT([&] { Settings::load(bad); }, testing::ThrowsMessage<SettingsError>(testing::StartsWith("line 2")));
    Settings::resetToDefaults();
}

TEST(Files, AnAtomicWriteReplacesTheFileOrReportsFailure) {
    const test::TempDir dir;
    EXPECT_TRUE(writeFileAtomically(dir / "f", "old"));
    EXPECT_TRUE(writeFileAtomically(dir / "f", "new"));
    EXPECT_EQ(readFile(dir / "f"), "new");
    EXPECT_FALSE(writeFileAtomically(dir / "missing/f", "x"));
    EXPECT_EQ(readFile(dir.path()), std::nullopt);
}

TEST(Files, OutsideTextCannotLeaveTheFolder) {
    EXPECT_TRUE(isPlainFileName("fb_12.png"));
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "../x"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(Text, ANameInCapitalsTakesEveryScriptThatHasThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Zoë O'Brien", "ZOË O'BRIEN"},
        {"Мария Иванова ёж", "МАРИЯ ИВАНОВА ЁЖ"},
        {"Σωκράτης", "ΣΩΚΡΆΤΗΣ"},
        {"Łukasz Żółć ÿ", "ŁUKASZ ŻÓŁĆ Ÿ"},
        // No capital of its own, no case at all, and bytes that aren't UTF-8.
        {"Straße ÷ प्रिया 李明", "STRAßE ÷ प्रिया 李明"},
        {"a\xC3", "A\xC3"},
    };
    for (const auto& [name, capitals] : cases)
        EXPECT_EQ(toDisplayUpper(name), capitals) << name;
}

TEST(Text, ARealIsReadAsTheCLibraryReadsItAndAnIntegerAsDecimalDigits) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::pair<const char*, std::optional<double>> reals[] = {
        {"0x10", 16}, {" \t-0x1.8p1 ", -3},      {"+12.5e1abc", 125}, {"1e", 1}, {"0x", 0},  {".5", 0.5},
        {"1,5", 1},   {"-infinity", -kInfinity}, {"1e999", {}},       {"", {}},  {"x1", {}}, {"+-1", {}},
        {".", {}},    {"0x1p-2000", 0},
    };
    for (const auto& [text, number] : reals)
        EXPECT_EQ(leadingNumber<double>(text), number) << text;
    EXPECT_TRUE(std::isnan(leadingNumber<double>(" nan(1)").value_or(0)));
    EXPECT_EQ(leadingNumber<float>("0x10"), 16.0f);
    EXPECT_EQ(leadingNumber<float>("1e39"), std::nullopt);

    const std::pair<const char*, std::optional<int>> integers[] = {
        {"12abc", 12}, {" +7 ", 7}, {"-3", -3}, {"0x10", 0}, {"1.9", 1}, {"+-3", {}}, {"99999999999", {}}, {"", {}},
    };
    for (const auto& [text, number] : integers)
        EXPECT_EQ(leadingNumber<int>(text), number) << text;
}
