// Cooperative tasks: small state machines that share one thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace talk_base {

class TaskRunner;

/// Each step returns the next state, and steps follow each other until one returns kBlocked or the task ends.
/// A step that throws is logged and counts as blocked.
class Task {
public:
    using State = int;
    /// Not a state: stay in the present one and sleep until woken.
    static constexpr State kBlocked = -1;
    static constexpr State kInit = 0;
    static constexpr State kStart = 1;
    static constexpr State kResponse = 2;
    static constexpr State kDone = 3;
    static constexpr State kError = 4;
    /// A task with more steps numbers them from here and overrides Process.
    static constexpr State kFirstOwnState = 5;

    /// A task without a runner can be built and asked, but not started.
    explicit Task(TaskRunner* runner) : _runner(runner) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    /// Hands a task to its runner, which runs it later and lets go of it once it has ended:
    /// `Task::Start(std::move(task))`, with a unique_ptr or a shared_ptr.
    static void Start(std::shared_ptr<Task> task);

    State state() const { return _state; }
    bool isDone() const { return _state == kDone || _state == kError; }
    virtual std::string GetStateName(State state) const;

    /// Has the step of the present state run again.
    void Wake();
    /// Ends the task in error, with no further step.
    void Abort();

protected:
    /// OnTimeout runs when the state has stood that long. Setting it restarts the count; zero means never.
    void setTimeout(std::chrono::seconds timeout);

    virtual State Process(State state);
    virtual State ProcessStart() = 0;
    virtual State ProcessResponse() { return kDone; }
    virtual State OnTimeout() { return kDone; }

    /// Called within Start.
    virtual void OnStarted() {}
    /// Called once when a started task ends, however it does.
    virtual void Stop() {}

private:
    friend class TaskRunner;

    /// Runs the step that is due, if any.
    bool step();
    void moveTo(State next);
    void restartTimeout();

    TaskRunner* _runner;
    State _state = kInit;
    bool _awake = false;
    std::chrono::milliseconds _timeout{0};
    std::int64_t _deadline = 0;
};

/// Runs tasks in the order they were started.
class TaskRunner {
public:
    TaskRunner() = default;
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;
    virtual ~TaskRunner() { deleteTasks(); }

    /// Steps the tasks that are awake or timed out until none is, then lets go of those that ended.
    void RunTasks();
    /// Nothing wakes the runner for a time-out: the owner calls this now and then.
    void PollTasks() { RunTasks(); }

    std::size_t taskCount() const { return _tasks.size(); }

    /// Asks for RunTasks to be called soon, but not from within this call.
    virtual void WakeTasks() = 0;
    /// In milliseconds.
    virtual std::int64_t CurrentTime() const;

protected:
    /// Newest first, with no further step. For an owner whose members the tasks use.
    void deleteTasks();

private:
    friend class Task;

    void requestRun();

    std::vector<std::shared_ptr<Task>> _tasks;
    bool _running = false;
};

} // namespace talk_base
