/*
 * Turns the touches that land on a node into phase reports and clicks. The listener claims a touch
 * only if the control is enabled, shown and hit; each later step goes through report(), which runs
 * the subclass hook, then the touch callback, and for an Ended touch the click.
 */
#include "engine/widgets/Control.h"

namespace engine {

Control::Control() {
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);
    const auto takes = [this](const Touch& touch) { return _enabled && isShown() && hitTest(touch.location); };
    const auto began = [this, takes](const Touch& touch) {
        if (!takes(touch))
            return false;
        _pressed = true;
        report(TouchPhase::Began, touch);
        return true;
    };
    const auto moved = [this, takes](const Touch& touch) {
        // Sliding off clears the press and sliding back restores it, while Moved is reported
        // either way.
        _pressed = takes(touch);
        report(TouchPhase::Moved, touch);
    };
    const auto finish = [this](const Touch& touch, bool hit) {
        _pressed = false;
        report(hit ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    };
    addTouchListener({.began = began,
                      .moved = moved,
                      .ended = [takes, finish](const Touch& touch) { finish(touch, takes(touch)); },
                      .cancelled = [finish](const Touch& touch) { finish(touch, false); },
                      .wheel = ignoreWheel});
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    // Disabling drops a press; enabling never starts one.
    _pressed = _pressed && enabled;
}

void Control::report(TouchPhase phase, const Touch& touch) {
    handleTouch(phase, touch);
    if (const auto callback = _touch) // A copy, since it may replace itself.
        callback(this, phase);
    if (phase == TouchPhase::Ended)
        _click(this);
}

} // namespace engine
