/*
 * Measures time as the distance from a start tick. A pause freezes the reading at the pause tick,
 * and resume moves the start forward by the length of the pause, so paused time doesn't count.
 */
#include "sdk/util/UTimer.h"

void UTimer::start() {
    if (_started)
        return;
    _started = true;
    reset();
}

void UTimer::stop() {
    _started = false;
}

void UTimer::pause() {
    if (!isActive())
        return;
    _paused = true;
    _pauseTicks = _now();
}

void UTimer::resume() {
    if (!_paused)
        return;
    _paused = false;
    // Started at 100, paused at 300 and resumed at 500, the start becomes 300. At 600 the timer
    // reads 300 ticks: 200 from before the pause and 100 from after it.
    _startTicks += _now() - _pauseTicks;
}

void UTimer::reset() {
    _paused = false;
    _startTicks = _now();
}

unsigned long UTimer::getTimeElapsed() const {
    constexpr std::clock_t kTicksPerMillisecond = CLOCKS_PER_SEC / 1000;
    if (!_started)
        return 0;
    return static_cast<unsigned long>(((_paused ? _pauseTicks : _now()) - _startTicks) / kTicksPerMillisecond);
}
