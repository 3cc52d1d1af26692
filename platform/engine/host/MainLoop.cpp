/*
 * Drives the engine frame by frame: runFrame() moves time, input, queued functions and scene
 * changes on, record() collects what to draw, and quietTime() tells the host how long it may
 * sleep. They share the pause, animation and quit flags and the time of the last frame.
 */
#include "engine/host/MainLoop.h"

#include "base/MainQueue.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Events.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/host/View.h"
#include "engine/input/InputRouter.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

#include <utility>

namespace engine {

MainLoop& mainLoop() {
    return immortal<MainLoop>();
}

void MainLoop::resume() {
    // The pause must not count as elapsed time. Resuming a loop that isn't paused leaves the clock
    // alone, or it would lose part of a frame.
    if (std::exchange(_paused, false))
        _lastFrame = base::Clock::monotonic();
}

void MainLoop::startAnimation() {
    if (!std::exchange(_animating, true))
        _lastFrame = base::Clock::monotonic();
}

void MainLoop::runFrame(const std::function<void()>& readInput) {
    // Time moves first: what input or a queued function starts must not be charged the sleep that came before it.
    const base::Clock::Duration now = base::Clock::monotonic();
    // The first frame, with no earlier one to measure from, lasts 0 seconds.
    const float seconds = std::max(std::chrono::duration<float>(now - _lastFrame.value_or(now)).count(), 0.0f);
    _lastFrame = now;
    if (isTimeRunning()) {
        scheduler().beginFrame();
        actions().advance(seconds);
        scheduler().advance(seconds);
    }
    if (readInput)
        readInput();
    base::MainQueue::drain();
    FramePool::drain();
    if (_animating && scenes().isChangePending()) {
        scenes().applyChange();
        FramePool::drain();
    }
    UserDefault::getInstance()->flush();
}

DrawList MainLoop::record() const {
    DrawList commands;
    for (Node* root : scenes().getRoots()) {
        Canvas canvas({{}, visibleSize()});
        root->visit(canvas);
        std::ranges::move(canvas.finish(), std::back_inserter(commands));
    }
    return commands;
}

float MainLoop::quietTime() const {
    // Waiting work allows no sleep. With time stopped, nothing but input or a queued function can
    // bring a change.
    if (_quitting || !base::MainQueue::empty() || (_animating && scenes().isChangePending()))
        return 0;
    return isTimeRunning() ? std::min(actions().quietTime(), scheduler().quietTime()) : kNever;
}

void MainLoop::shutDown() {
    input().cancelTouch();
    scenes().clear();
    HttpClient::getInstance()->shutdown();
    actions().clear();
    scheduler().clear();
    events().clear();
    // The queued functions are dropped without being run.
    base::MainQueue::takeAll();
    FramePool::drain();
    scenes().clear(); // A destructor may have asked for another scene.
    UserDefault::getInstance()->flush();
    _lastFrame.reset();
    _paused = false;
    _animating = true;
    _quitting = false;
}

} // namespace engine
