// The pings that notice a dead connection.
#include "Conversation.h"

#include "protocol/platform/PingTasks.h"

namespace test {
namespace {

using namespace buzz;

// Drives the ping tasks with a manual clock and checks when a ping goes out, which answers count
// and when the failure signal comes. Each wait runs the session before and after moving the clock,
// so waits of 29 and 1 seconds pin down a 30-second limit.
class Pings : public Conversation {
protected:
    void expectPing(std::string_view id = "ping") {
        session.expectSent(fmt::format("<iq type='get' id='{}'><query xmlns='google:relay'/></iq>", id));
        session.expectNothingSent();
    }
};

TEST_F(Pings, GoInPairsWithThirtySecondsBetween) {
    start(&PeriodicPingOutTask::Send)->SignalPingFailed.connect(hear("failed"));
    for (const char* answer : {"<iq type='result'/>", "<iq type='error' from='guest.vexlo.test'/>"}) {
        expectPing();
        wait(20);
        EXPECT_TRUE(session.reply(answer));
        // The answer at 20 seconds brings the second ping at once. That one isn't awaited: its
        // answer goes unclaimed, and the next pair starts 30 seconds after it.
        expectPing();
        EXPECT_FALSE(session.reply(answer));
        wait(29);
        session.expectNothingSent();
        wait(1);
    }
    expectPing();
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(Pings, AnAwaitedPingFailsOnceUnlessTheServerItselfAnswers) {
    start(&PeriodicPingOutTask::Send)->SignalPingFailed.connect(hear("failed"));
    // An answer from a user's address isn't claimed and doesn't stop the countdown.
    EXPECT_FALSE(session.reply("<iq type='result' from='ann@guest.vexlo.test'/>"));
    wait(29);
    EXPECT_EQ(takeHeard(), "");
    wait(1);
    // Another minute adds no second failure.
    wait(60);
    EXPECT_EQ(takeHeard(), "[failed]");
}

TEST_F(Pings, ASinglePingHasFifteenSecondsAndItsOwnId) {
    start(&PingOutTask::Send)->SignalPingFailed.connect(hear("answered"));
    expectPing("pingx");
    EXPECT_TRUE(session.reply("<iq type='result'/>"));

    start(&PingOutTask::Send)->SignalPingFailed.connect(hear("unanswered"));
    EXPECT_FALSE(session.receive("<iq type='result' id='ping'/>"));
    EXPECT_FALSE(session.reply("<iq type='result' from='ann@guest.vexlo.test'/>"));
    wait(14);
    EXPECT_EQ(takeHeard(), "");
    wait(1);
    EXPECT_EQ(takeHeard(), "[unanswered]");
}

} // namespace
} // namespace test
