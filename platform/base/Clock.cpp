#include "base/Clock.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace base {
namespace {

std::atomic<bool> manual{false};
std::atomic<Clock::Duration::rep> manualWall{0};
std::atomic<Clock::Duration::rep> manualMonotonic{0};
// How far manual clocks have run ahead of the system's, so that the monotonic clock never goes back.
std::atomic<Clock::Duration::rep> monotonicLead{0};

struct Watchers {
    std::mutex mutex;
    std::vector<ClockWatcher*> all;
};

Watchers& watchers() {
    static auto* instance = new Watchers; // Never destroyed: a singleton's thread may outlive the statics.
    return *instance;
}

template <class SystemClock>
Clock::Duration read() {
    return std::chrono::duration_cast<Clock::Duration>(SystemClock::now().time_since_epoch());
}

} // namespace

Clock::Duration Clock::wall() {
    return manual ? Duration(manualWall) : read<std::chrono::system_clock>();
}

Clock::Duration Clock::monotonic() {
    return manual ? Duration(manualMonotonic) : read<std::chrono::steady_clock>() + Duration(monotonicLead);
}

bool Clock::isManual() {
    return manual;
}

ManualClock::ManualClock(Clock::Duration wallTime) {
    manualWall = wallTime.count();
    // From a whole millisecond: what counts time in truncated milliseconds, as the network tasks' time-outs do, then
    // sees the same steps whenever the run began.
    manualMonotonic = Clock::Duration(std::chrono::ceil<std::chrono::milliseconds>(Clock::monotonic())).count();
    manual = true;
    ClockWatcher::notifyAll();
}

ManualClock::~ManualClock() {
    monotonicLead = manualMonotonic - read<std::chrono::steady_clock>().count();
    manual = false;
    ClockWatcher::notifyAll();
}

void ManualClock::advance(Clock::Duration step) {
    manualWall += step.count();
    manualMonotonic += step.count();
    ClockWatcher::notifyAll();
}

ClockWatcher::ClockWatcher(std::function<void()> onJump) : _onJump(std::move(onJump)) {
    const std::lock_guard lock(watchers().mutex);
    watchers().all.push_back(this);
}

ClockWatcher::~ClockWatcher() {
    const std::lock_guard lock(watchers().mutex);
    std::erase(watchers().all, this);
}

void ClockWatcher::notifyAll() {
    const std::lock_guard lock(watchers().mutex);
    for (const ClockWatcher* watcher : watchers().all)
        watcher->_onJump();
}

} // namespace base
