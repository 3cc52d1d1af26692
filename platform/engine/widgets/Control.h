// The base of the widgets that a finger presses.
#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Callback.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Anchored at its centre. Swallows the touches that hit it; hidden or disabled, it takes none.
class Control : public Node {
public:
    Control();

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// A finger is down on it.
    bool isPressed() const { return _pressed; }

    /// Called when a touch ends on the control.
    void onClick(Callback callback) { _click = std::move(callback); }
    /// Called at every step of a touch. One that ends off the control is Cancelled.
    void onTouch(std::function<void(Node* sender, TouchPhase)> callback) { _touch = std::move(callback); }

    virtual bool hitTest(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }

protected:
    /// Runs before the callbacks.
    virtual void handleTouch(TouchPhase, const Touch&) {}

private:
    void report(TouchPhase phase, const Touch& touch);

    Callback _click;
    std::function<void(Node*, TouchPhase)> _touch;
    bool _enabled = true;
    bool _pressed = false;
};

} // namespace engine
