// A stopwatch of the processor time that the program uses.
#pragma once

#include <ctime>

class UTimer {
public:
    using Ticks = std::clock_t (*)();

    explicit UTimer(Ticks now = std::clock) : _now(now) {}

    void start();
    void stop();
    void pause();
    void resume();
    /// Counts from zero again, without starting a stopped timer.
    void reset();

    bool isStarted() const { return _started; }
    bool isStopped() const { return !_started; }
    bool isPaused() const { return _paused; }
    bool isActive() const { return _started && !_paused; }
    /// In milliseconds.
    unsigned long getTimeElapsed() const;

private:
    Ticks _now;
    std::clock_t _startTicks = 0;
    std::clock_t _pauseTicks = 0;
    bool _started = false;
    bool _paused = false;
};
