/*
 * Checks the message loop: order of delivery, delays, clearing, blocking sends, exceptions and the
 * barrier across threads. A Recorder notes message ids and runs any closure a message carries,
 * which lets a test act from inside a handler. Some tests start the thread; others leave it
 * unstarted and call ProcessMessages themselves, so that nothing is handled before they ask.
 */
#include "xmpp/Thread.h"

#include "CaughtExceptions.h"
#include "base/Clock.h"

#include <gmock/gmock.h>

#include <future>

namespace talk_base {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Action = std::function<void()>;

/// Notes each id, and runs the action that a message carries.
struct Recorder : MessageHandler {
    void OnMessage(Message* message) override {
        // The id is noted before the action runs, so it is kept even if the action throws, and it
        // precedes the ids of nested sends.
        ids.push_back(message->id);
        if (message->data.has_value())
            message->dataAs<Action>()();
    }

    // There is no lock: when a loop is running, read this only after settleAll, Send or Stop has
    // returned.
    std::vector<std::uint32_t> ids;
};

TEST(Thread, HandlesMessagesAsTheyFallDueOnAManualClock) {
    base::ManualClock clock;
    Recorder recorder;
    Thread thread;
    thread.Start();
    thread.PostDelayed(20ms, &recorder, 5);
    thread.PostDelayed(10ms, &recorder, 3);
    thread.PostDelayed(10ms, &recorder, 4);
    thread.Post(&recorder, 1);
    thread.Post(&recorder, 2);
    // Delayed messages that are not yet due do not hold up the barrier. The result must be true
    // even if the thread handled both posts before this call.
    EXPECT_TRUE(Thread::settleAll());

    clock.advance(9ms);
    EXPECT_FALSE(Thread::settleAll());
    EXPECT_THAT(recorder.ids, ElementsAre(1, 2));

    // All three are now overdue, yet they come by due time and, at equal times, in the order
    // posted: 3 and 4 at 10ms, then 5 at 20ms.
    clock.advance(1h);
    EXPECT_TRUE(Thread::settleAll());
    EXPECT_THAT(recorder.ids, ElementsAre(1, 2, 3, 4, 5));
}

TEST(Thread, WakesForADelayedMessageOnTheRealClock) {
    Recorder recorder;
    std::promise<base::Clock::Duration> handledAt;
    Thread thread;
    thread.Start();
    // Taken before posting, so the measured span cannot come out shorter than the delay.
    const auto postedAt = base::Clock::monotonic();
    thread.PostDelayed(2ms, &recorder, 0, Action([&] { handledAt.set_value(base::Clock::monotonic()); }));
    EXPECT_GE(handledAt.get_future().get() - postedAt, 2ms);
}

TEST(Thread, ClearingOrADyingHandlerRemovesMessagesAndFreesTheirData) {
    Thread thread;
    Recorder kept, cleared;
    auto dying = std::make_unique<Recorder>();
    const auto data = std::make_shared<int>();
    thread.Post(&kept, 1);
    thread.Post(&kept, 2, data);
    thread.Post(&cleared, 1, data);
    thread.PostDelayed(1h, &cleared, 2, data);
    thread.Post(dying.get(), 1, data);

    thread.Clear(&kept, 2);
    thread.Clear(&cleared);
    dying.reset();
    // Back to one owner: all four messages that carried the data, the delayed one included, have
    // released it.
    EXPECT_EQ(data.use_count(), 1);
    thread.ProcessMessages(0);
    EXPECT_THAT(kept.ids, ElementsAre(1));
}

TEST(Thread, ASendRunsOnTheThreadAndSurvivesClearing) {
    Recorder recorder, clearer;
    Thread thread;
    // Each run clears the recorder's messages and posts itself again, so clearing goes on all the
    // while the sends below are waiting.
    Action clearAgain = [&] {
        thread.Clear(&recorder);
        thread.Post(&clearer, 0, clearAgain);
    };
    thread.Start();
    thread.Post(&clearer, 0, clearAgain);

    const std::thread::id caller = std::this_thread::get_id();
    for (int i = 0; i < 100; ++i)
        thread.Send(&recorder, 1, Action([&] { EXPECT_NE(std::this_thread::get_id(), caller); }));
    EXPECT_EQ(recorder.ids.size(), 100u);
    // The posted closures refer to clearAgain, which is destroyed before the thread, so the loop
    // must end here.
    thread.Stop();
}

TEST(Thread, ASendNeverWaitsForALoopThatCannotComeAndStopDropsPosts) {
    Recorder recorder;
    Thread thread;
    // Three sends have no loop to wait for: before Start, from the thread's own handler, and after
    // Stop. Queueing any of them and waiting would hang.
    thread.Send(&recorder, 1);
    thread.Start();
    thread.Send(&recorder, 2, Action([&] { thread.Send(&recorder, 3); }));
    thread.Stop();
    thread.Post(&recorder, 9);
    thread.Send(&recorder, 4);

    EXPECT_FALSE(thread.ProcessMessages(0));
    EXPECT_THAT(recorder.ids, ElementsAre(1, 2, 3, 4));
}

TEST(Thread, LogsWhatAHandlerThrowsAndGoesOn) {
    const CaughtExceptions caught;
    Recorder recorder;
    Thread thread;
    // The percent sign checks that the text is logged as it is, not used as a format. The thrown 7
    // is no std::exception, so it has no text to log.
    thread.Post(&recorder, 1, Action([] { throw std::runtime_error("100%s"); }));
    thread.Post(&recorder, 2, Action([] { throw 7; }));
    thread.Post(&recorder, 3);

    EXPECT_TRUE(thread.ProcessMessages(0));
    EXPECT_THAT(recorder.ids, ElementsAre(1, 2, 3));
    EXPECT_THAT(caught.lines, ElementsAre("Thread::ProcessMessages Known Exception caught : 100%s",
                                          "Thread::ProcessMessages Unknown Exception caught"));
}

TEST(Thread, TheBarrierFollowsWorkFromThreadToThread) {
    Recorder recorders[2];
    Thread threads[2];
    int hops = 0;
    // One message is under way at a time, so hops needs no lock. Hop 1 posts to thread 1, hop 2 to
    // thread 0, and hop 200 posts nothing. A barrier that checked each thread once could find both
    // idle in turn and return early.
    Action hop = [&] {
        if (const int side = ++hops % 2; hops < 200)
            threads[side].Post(&recorders[side], 0, hop);
    };
    for (Thread& thread : threads)
        thread.Start();
    threads[0].Post(&recorders[0], 0, hop);

    EXPECT_TRUE(Thread::settleAll());
    EXPECT_EQ(hops, 200);
    EXPECT_FALSE(Thread::settleAll());
}

} // namespace
} // namespace talk_base
