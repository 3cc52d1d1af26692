// The time, for the client and the local server alike. A test can stop it and move it by hand.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace base {

class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// Time since 1970, UTC.
    static Duration wall();
    /// Time since an arbitrary start; never goes back.
    static Duration monotonic();

    static std::int64_t wallMillis() { return wall().count() / 1000; }
    static std::int64_t monotonicMillis() { return monotonic().count() / 1000; }
    /// Whole seconds since 1970: the unit of the table's timers.
    static double wallSeconds() {
        return static_cast<double>(std::chrono::floor<std::chrono::seconds>(wall()).count());
    }

    /// Whether a ManualClock is in charge. Sleeping then brings no deadline nearer: wait for a ClockWatcher instead.
    static bool isManual();
};

/// While one exists, both clocks stand still except for advance().
class ManualClock {
public:
    static constexpr std::chrono::seconds kDefaultWallTime{1'800'000'000};

    explicit ManualClock(Clock::Duration wallTime = kDefaultWallTime);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(Clock::Duration step);
};

/// Wakes a thread that sleeps until a deadline when the clock is moved under it.
class ClockWatcher {
public:
    /// `onJump` runs on the thread that moved the clock. It must only wake the sleeper.
    explicit ClockWatcher(std::function<void()> onJump);
    ~ClockWatcher();
    ClockWatcher(const ClockWatcher&) = delete;
    ClockWatcher& operator=(const ClockWatcher&) = delete;

private:
    friend class ManualClock;
    static void notifyAll();

    std::function<void()> _onJump;
};

} // namespace base
