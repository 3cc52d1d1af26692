// Timed calls on the main thread, for nodes and for any other object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Node;

/// A timed call: a function of the seconds since its last run, or of nothing.
class Tick : public std::function<void(float)> {
public:
    template <std::invocable<float> Function>
    Tick(Function function) : std::function<void(float)>(std::move(function)) {}
    template <std::invocable<> Function>
    Tick(Function function) : std::function<void(float)>([function](float) mutable { function(); }) {}
};

/// A tick is known by its target and its key. Scheduling it again replaces its function and interval; the time that
/// has already passed still counts. A target that is no node must unschedule its ticks before it dies.
class Scheduler {
public:
    /// Every `interval` seconds, at most once a frame; 0 is every frame.
    void schedule(const void* target, std::string_view key, float interval, Tick tick);
    /// Scheduling this one again starts the wait afresh.
    void scheduleOnce(const void* target, std::string_view key, float delay, Tick tick);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, std::string_view key) const;

    /// From any thread: runs `function` in a coming frame, in order, also while the game is paused.
    static void runOnMainThread(std::function<void()> function);

    // For the main loop.
    void advance(float seconds);
    /// Seconds until a tick is due; infinite when none runs.
    float quietTime() const;
    void clear();

private:
    friend class Node;
    friend class MainLoop;
    struct Timer;

    /// A timer with a `node` only runs while that node is active.
    void add(const void* target, Node* node, std::string_view key, float interval, bool once, Tick tick);
    Timer* find(const void* target, std::string_view key) const;
    void removeIf(const std::function<bool(const Timer&)>& matches);
    /// Timers made from now on don't count the time that the coming advance() reports.
    void beginFrame();

    std::vector<std::shared_ptr<Timer>> _timers;
};

Scheduler& scheduler();

} // namespace engine
