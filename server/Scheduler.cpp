/*
 * Keeps the actions in a map sorted by due moment and then serial number, so the first entry is
 * the next to run; a Timer remembers the key of its latest action.
 */
#include "server/Scheduler.h"

namespace server {

Scheduler::Key Scheduler::after(Duration delay, std::function<void()> action) {
    const Key key{base::Clock::monotonic() + delay, ++_lastSerial};
    _actions.emplace(key, std::move(action));
    return key;
}

bool Scheduler::runDue() {
    bool ran = false;
    while (timeToNext() == Duration::zero()) {
        // Taken out first: the action may set or cancel timers, its own too.
        _actions.extract(_actions.begin()).mapped()();
        ran = true;
    }
    return ran;
}

std::optional<Duration> Scheduler::timeToNext() const {
    if (_actions.empty())
        return std::nullopt;
    // Overdue counts as zero, the one value that runDue() looks for.
    return std::max(_actions.begin()->first.first - base::Clock::monotonic(), Duration::zero());
}

void Timer::start(Duration delay, std::function<void()> action) {
    cancel();
    _key = _scheduler.after(delay, std::move(action));
}

void Timer::cancel() {
    // Serials start at 1, so the key of a timer that was never started matches nothing.
    _scheduler.cancel(_key);
}

} // namespace server
