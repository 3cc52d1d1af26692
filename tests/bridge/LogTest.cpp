#include "BridgeTest.h"

#include "base/Clock.h"
#include "common/ScopedEnvironment.h"

#include <syslog.h>

namespace test {
namespace {

using ulmek::Log;

class LogTest : public BridgeTest {
protected:
    Log& log = *Log::getInstance();
};

TEST_F(LogTest, TheMaskAndTheFileSwitchDecideWhereALevelGoes) {
    const struct {
        unsigned mask;
        bool fileWrite;
        unsigned level;
        std::string platform;
        bool inFile;
    } cases[] = {
        {1, false, Log::LOG_DEBUG, "", false},
        {1, false, Log::LOG_ERROR, "E/tag: n=7\n", true},
        {62, true, Log::LOG_ERROR, "", false},
        {63, false, Log::LOG_INFO, "I/tag: n=7\n", false},
        {63, true, Log::LOG_NOTICE, "I/tag: n=7\n", true},
        {63, true, Log::LOG_WARN, "W/tag: n=7\n", true},
        {63, true, Log::LOG_VERBOSE, "D/tag: n=7\n", false},
        {1, false, 3, "E/tag: n=7\n", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("mask {}, level {}", row.mask, row.level));
        log.setLogMask(row.mask);
        log.setFileWrite(row.fileWrite, "");
        std::filesystem::remove(log.getLogFileName());
        EXPECT_EQ(platformLogOf([&] { log.writeLog(row.level, "tag", "n=%d", 7); }), row.platform);
        EXPECT_EQ(logFile(), row.inFile ? "n=7\n" : "");
    }
}

TEST_F(LogTest, ATextIsNeverAFormatAndATabLogsTheTag) {
    EXPECT_EQ(platformLogOf([&] {
                  log.writeLog(Log::LOG_ERROR, "tag", std::string("100%s %n"));
                  log.writeLog(Log::LOG_ERROR, "50%s", std::string("\t"));
                  log.writeLog(Log::LOG_ERROR, "whole message", "\t");
                  log.writeLog(Log::LOG_ERROR, "tag", static_cast<const char*>(nullptr));
              }),
              "E/tag: 100%s %n\nE/\t: 50%s\nE/\t: whole message\n");
}

TEST_F(LogTest, ALongMessageIsCutAndLosesItsNewline) {
    const std::string text(70'000, 'x');
    platformLogOf([&] {
        log.writeLog(Log::LOG_ERROR, "tag", "%s", text.c_str());
        log.writeLog(Log::LOG_ERROR, "tag", text);
    });
    EXPECT_TRUE(logFile() == std::string(2 * 65'535, 'x'));
}

TEST_F(LogTest, TheFileFollowsTheLocalDateUnlessItIsNamed) {
    ScopedEnvironment environment;
    environment.set("TZ", "EAST-2");
    tzset();
    base::ManualClock clock(std::chrono::seconds(1'717'192'799));
    EXPECT_EQ(Log::getTimeStamp(), "2024-05-31 23:59:59");
    EXPECT_EQ(log.getLogFileName(), profile / "2024-05-31.log.txt");
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(log.getLogFileName(), profile / "2024-06-01.log.txt");

    log.setFileWrite(true, "missing/own.txt");
    EXPECT_THAT(javaSide->callsOf("setFileWrite"), ElementsAre(java::Arguments{true}));
    EXPECT_EQ(platformLogOf([&] { log.writeToFile("line\n"); }),
              "E/File Error: Can't Open " + (profile / "missing/own.txt").string() + " Log File\n");

    Log::Destruct();
    EXPECT_EQ(Log::getInstance()->getLogFileName(), profile / "2024-06-01.log.txt");
}

} // namespace
} // namespace test
