// The steps of a frame, the same in a window and in a test.
#pragma once

#include "base/Clock.h"
#include "engine/graphics/Canvas.h"

#include <atomic>
#include <functional>
#include <optional>

namespace engine {

class MainLoop {
public:
    /// Stops the time of all actions and ticks. The main-thread queue is still drained.
    void pause() { _paused = true; }
    void resume();
    bool isPaused() const { return _paused; }
    /// Stops the time too, and with it drawing and scene changes.
    void stopAnimation() { _animating = false; }
    void startAnimation();
    bool isAnimating() const { return _animating; }
    /// The seconds between two frames while something moves.
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    float getFrameInterval() const { return _frameInterval; }

    /// Ends the program after this frame.
    void quit() { _quitting = true; }
    bool isQuitting() const { return _quitting; }

    // For the host.

    /// Moves actions and ticks on to base::Clock's time, calls `readInput`, drains the main-thread queue, lets go of
    /// the frame's nodes, changes the scene and saves the user defaults. It draws nothing.
    void runFrame(const std::function<void()>& readInput = {});
    /// What the screen shows now.
    DrawList record() const;
    /// The seconds for which, without input, no frame would change anything. May be infinite.
    float quietTime() const;
    /// Drops every scene, action, tick, event listener, transfer and queued function; the loop can then start anew.
    void shutDown();

private:
    bool isTimeRunning() const { return _animating && !_paused; }

    std::optional<base::Clock::Duration> _lastFrame;
    float _frameInterval = 1.0f / 60;
    bool _paused = false;
    bool _animating = true;
    std::atomic<bool> _quitting = false;
};

MainLoop& mainLoop();

} // namespace engine
