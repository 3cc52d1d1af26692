// The server's timers. They follow base::Clock, so a test can run a whole game without waiting.
#pragma once

#include "base/Clock.h"

#include <functional>
#include <map>
#include <optional>

namespace server {

using Duration = base::Clock::Duration;

class Scheduler {
public:
    /// Timers that are due at the same moment run in the order in which they were set.
    using Key = std::pair<Duration, std::uint64_t>;

    Key after(Duration delay, std::function<void()> action);
    void cancel(const Key& key) { _actions.erase(key); }

    /// Returns whether any timer was due.
    bool runDue();
    std::optional<Duration> timeToNext() const;

private:
    std::map<Key, std::function<void()>> _actions;
    std::uint64_t _lastSerial = 0;
};

/// At most one waiting action, which goes with its owner.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : _scheduler(scheduler) {}
    ~Timer() { cancel(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Replaces the action that waits.
    void start(Duration delay, std::function<void()> action);
    void cancel();

private:
    Scheduler& _scheduler;
    Scheduler::Key _key{};
};

} // namespace server
