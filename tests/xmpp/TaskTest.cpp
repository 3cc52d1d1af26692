/*
 * Drives XMPP tasks by hand through start, response, timeout and stanza handling, and checks which
 * step runs when. The fixture is task runner and session at once, so tasks started on it take
 * their steps on the test's own thread, when a test calls RunTasks or PollTasks. Scripted steps
 * append letters to a shared log, whose order the tests then compare. Closures can be replaced
 * after start() because starting a task does not run it yet.
 */
#include "CaughtExceptions.h"
#include "base/Clock.h"
#include "xmpp/XmppTask.h"

#include <gmock/gmock.h>

namespace buzz {
namespace {

using namespace std::chrono_literals;
using talk_base::Task;

/// A task whose every part is a closure.
struct ScriptedTask : XmppTask {
    using XmppTask::MatchResponseIqFromServer;
    using XmppTask::setTimeout;
    using XmppTask::XmppTask;

    State ProcessStart() override { return start(); }
    State ProcessResponse() override { return response(); }
    State OnTimeout() override { return timeout(); }
    bool HandleStanza(const XmlElement*) override { return handle(); }

    // With these defaults a task goes from start to response, blocks there and declines stanzas,
    // so a test scripts just the steps it is about.
    std::function<State()> start = [] { return kResponse; };
    std::function<State()> response = [] { return kBlocked; };
    std::function<State()> timeout = [] { return kDone; };
    std::function<bool()> handle = [] { return false; };
};

class TaskTest : public testing::Test, public talk_base::TaskRunner, public XmppSession {
protected:
    // TaskRunner is the earlier base, so it is already built when XmppSession receives the
    // reference.
    TaskTest() : XmppSession(static_cast<TaskRunner&>(*this)) {}
    // Bases go in reverse order, the session before the runner, so tasks left to the runner's own
    // destructor would outlive the session they were built with.
    ~TaskTest() override { deleteTasks(); }

    void WakeTasks() override { ++wakes; }
    const Jid& jid() const override { return me; }
    XmppReturnStatus SendStanza(const XmlElement&) override { return XmppReturnStatus::Ok; }

    // The local shared pointer ends here, so the returned reference is good only until the runner
    // deletes the task.
    ScriptedTask& start(HandlerLevel level = HandlerLevel::None) {
        auto task = std::make_shared<ScriptedTask>(this, level);
        Task::Start(task);
        return *task;
    }

    /// A closure that logs `name` and gives `result`.
    template <class Result>
    std::function<Result()> logs(char name, Result result) {
        return [this, name, result] {
            log += name;
            return result;
        };
    }

    void pollAfter(std::chrono::milliseconds time) {
        clock.advance(time);
        PollTasks();
    }

    base::ManualClock clock;
    const Jid me{"me@guest.test/phone"};
    const XmlElement stanza{QN_IQ};
    std::string log;
    int wakes = 0;
};

// The wake count stays with the runner: starting asks for one wake, and Wake() on the blocked task
// asks for the second. The RunTasks call in between adds no letter, since a blocked response is
// not polled again.
TEST_F(TaskTest, RunsLaterThenSleepsUntilWoken) {
    ScriptedTask& task = start();
    task.start = logs('s', Task::kResponse);
    task.response = logs('r', Task::kBlocked);
    EXPECT_EQ(wakes, 1);
    RunTasks();
    RunTasks();
    EXPECT_EQ(log, "sr");

    task.response = logs('d', Task::kDone);
    task.Wake();
    EXPECT_EQ(wakes, 2);
    RunTasks();
    EXPECT_EQ(log, "srd");
    EXPECT_EQ(taskCount(), 0u);
}

// The first poll, at 10s, runs the start step and enters the response state, so the 30s end at
// 40s. The polls at 39.999s and 40s check both sides of that limit. The timeout returns kStart, so
// the start step runs again in the same poll and a new 30s begins.
TEST_F(TaskTest, ATimeoutCountsFromTheLastChangeOfStateAndGivesTheNextState) {
    ScriptedTask& task = start();
    task.setTimeout(30s);
    task.start = logs('s', Task::kResponse);
    task.timeout = logs('t', Task::kStart);
    pollAfter(10s);
    task.Wake(); // Stays in its state, so the count goes on.
    pollAfter(29999ms);
    EXPECT_EQ(log, "s");
    pollAfter(1ms);
    EXPECT_EQ(log, "sts");

    task.timeout = logs('t', Task::kDone);
    pollAfter(30s);
    EXPECT_EQ(log, "stst");
    EXPECT_EQ(taskCount(), 0u);
}

// Single comes before Type and Type before None, whatever the order of starting. Here a and b
// decline, c takes the stanza, and d and n are never asked.
TEST_F(TaskTest, StanzasGoByLevelThenAgeToTheFirstTaker) {
    start(HandlerLevel::Type).handle = logs('c', true);
    start(HandlerLevel::Type).handle = logs('d', true);
    start(HandlerLevel::None).handle = logs('n', true);
    start(HandlerLevel::Single).handle = logs('a', false);
    start(HandlerLevel::Single).handle = logs('b', false);

    EXPECT_TRUE(handlers().dispatch(stanza));
    EXPECT_EQ(log, "abc");
}

TEST_F(TaskTest, ATaskEndedDuringDispatchIsSkippedAndDeletedOnlyByTheNextRun) {
    ScriptedTask& first = start(HandlerLevel::Type);
    ScriptedTask& second = start(HandlerLevel::Type);
    second.handle = logs('2', true);
    // The closure aborts its own task while it is still running, so deleting at once would destroy
    // the code being executed. The third task, added in mid-dispatch, is not offered the current
    // stanza: it would have taken it and made the result true.
    first.handle = [&] {
        first.Abort();
        second.Abort();
        start(HandlerLevel::Type).handle = logs('3', true);
        return false;
    };

    EXPECT_FALSE(handlers().dispatch(stanza));
    // Two aborted tasks and the new one are still counted; the next run leaves just the new one.
    EXPECT_EQ(taskCount(), 3u);
    RunTasks();
    EXPECT_EQ(taskCount(), 1u);
    EXPECT_TRUE(handlers().dispatch(stanza));
    EXPECT_EQ(log, "3");
}

TEST_F(TaskTest, ADisconnectEndsEveryTaskWithoutAnotherStep) {
    for (const HandlerLevel level : {HandlerLevel::None, HandlerLevel::Type}) {
        ScriptedTask& task = start(level);
        task.setTimeout(1s);
        task.start = task.timeout = logs('x', Task::kDone);
        task.handle = logs('x', true);
    }
    SignalDisconnected();
    handlers().dispatch(stanza);
    // An hour is far past the 1s timeouts, so a timeout that survived the disconnect would log an
    // x.
    pollAfter(1h);
    EXPECT_EQ(log, "");
    EXPECT_EQ(taskCount(), 0u);
}

TEST_F(TaskTest, AStepThatThrowsHoldsUpNoOtherTask) {
    const CaughtExceptions caught;
    start().start = []() -> Task::State { throw std::runtime_error("bad"); };
    start().start = logs('s', Task::kDone);
    RunTasks();
    EXPECT_EQ(log, "s");
    EXPECT_EQ(caught.lines.size(), 1u);
}

TEST_F(TaskTest, OnlyTheServerOrTheOwnAccountAnswersForTheServer) {
    const std::pair<const char*, bool> cases[] = {
        {"<iq id='ping'/>", true},
        {"<iq id='ping' type='error' from='guest.test'/>", true},
        {"<iq id='ping' from='me@guest.test'/>", true},
        {"<iq id='ping' from='other@guest.test'/>", false},
        {"<iq id='ping' from='not a jid'/>", false},
        {"<iq id='pingx'/>", false},
        {"<message id='ping'/>", false},
    };
    for (const auto& [xml, matches] : cases) {
        const XmlElement reply = XmlElement::parse(xml);
        EXPECT_EQ(start().MatchResponseIqFromServer(&reply, "ping"), matches) << xml;
    }
}

} // namespace
} // namespace buzz
