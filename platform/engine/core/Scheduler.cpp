/*
 * Keeps a list of shared timers, found by target and key, and runs the due ones in advance(). Each
 * frame needs beginFrame() before the game adds timers and advance() after it, because a timer
 * only starts to count once beginFrame() has marked it. Removal takes a timer off the list and
 * also flags it, since advance() walks a copy.
 */
#include "engine/core/Scheduler.h"

#include "base/MainQueue.h"
#include "engine/core/Extract.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::Timer {
    const void* target = nullptr;
    Node* node = nullptr;
    std::string key;
    std::function<void(float)> tick;
    double interval = 0;
    /// Towards the next run. It keeps what a late run overshot, so that a tick doesn't drift.
    double waited = 0;
    // Handed to the tick, unlike `waited`: with an interval of 0.5, a run at 0.6 receives 0.6
    // while `waited` keeps 0.1.
    double sinceLastRun = 0;
    bool once = false;
    bool counting = false;
    bool removed = false;

    bool isActive() const { return !removed && (!node || node->isActive()); }
};

Scheduler& scheduler() {
    return immortal<Scheduler>();
}

void Scheduler::schedule(const void* target, std::string_view key, float interval, Tick tick) {
    add(target, nullptr, key, interval, false, std::move(tick));
}

void Scheduler::scheduleOnce(const void* target, std::string_view key, float delay, Tick tick) {
    add(target, nullptr, key, delay, true, std::move(tick));
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    removeIf([&](const Timer& timer) { return timer.target == target && timer.key == key; });
}

void Scheduler::unscheduleAll(const void* target) {
    removeIf([&](const Timer& timer) { return timer.target == target; });
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::runOnMainThread(std::function<void()> function) {
    base::MainQueue::post(std::move(function));
}

void Scheduler::beginFrame() {
    for (const auto& timer : _timers)
        timer->counting = true;
}

void Scheduler::advance(float seconds) {
    // Ticks may add and remove timers, so this walks a copy, which also keeps each timer alive
    // until the loop ends.
    for (const auto& timer : std::vector(_timers)) {
        if (!timer->counting || !timer->isActive())
            continue;
        timer->waited += seconds;
        timer->sinceLastRun += seconds;
        if (timer->waited + kTimeTolerance < timer->interval)
            continue;
        // Runs that were missed are dropped: 1.2 waited at an interval of 0.5 leaves 0.2 after one
        // run. Interval 0 is kept away from fmod, which would give NaN.
        timer->waited = timer->interval > 0 ? std::fmod(timer->waited - timer->interval, timer->interval) : 0;
        // Removed before it runs, so that the tick can schedule the same key again.
        if (timer->once)
            removeIf([&](const Timer& other) { return &other == timer.get(); });
        // The tick may drop the last other reference to its node.
        if (timer->node)
            FramePool::keep(timer->node);
        const auto tick = timer->tick; // A copy, since it may reschedule itself.
        tick(static_cast<float>(std::exchange(timer->sinceLastRun, 0)));
    }
}

float Scheduler::quietTime() const {
    double quiet = kNever;
    for (const auto& timer : _timers)
        if (timer->isActive())
            quiet = std::min(quiet, timer->interval - timer->waited);
    // An overdue timer gives a negative rest, which becomes 0.
    return static_cast<float>(std::max(quiet, 0.0));
}

void Scheduler::clear() {
    removeIf([](const Timer&) { return true; });
}

void Scheduler::add(const void* target, Node* node, std::string_view key, float interval, bool once, Tick tick) {
    // Dropping the old timer resets its wait; a repeating one is found below and keeps its
    // `waited`.
    if (once)
        unschedule(target, key);
    Timer* timer = find(target, key);
    if (!timer) {
        timer = _timers.emplace_back(std::make_shared<Timer>()).get();
        timer->target = target;
        timer->key = key;
    }
    timer->node = node;
    timer->interval = interval;
    timer->once = once;
    timer->tick.swap(tick);
}

Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) const {
    for (const auto& timer : _timers)
        if (timer->target == target && timer->key == key)
            return timer.get();
    return nullptr;
}

void Scheduler::removeIf(const std::function<bool(const Timer&)>& matches) {
    for (const auto& timer : extractIf(_timers, matches))
        timer->removed = true;
}

} // namespace engine
