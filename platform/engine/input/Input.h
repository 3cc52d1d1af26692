// Touches and keys, and the listeners that nodes have for them.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

class Node;

class InputEvent {
public:
    /// No later listener gets this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

    /// The node whose listener is being called.
    Node* target = nullptr;

private:
    bool _stopped = false;
};

/// There is one finger. Points are in world space: see Node::toLocal and Node::containsWorldPoint.
struct Touch : InputEvent {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class Key { None = 0, Back = 6, Backspace, Delete, Enter, Left, Right, Home, End, Paste };

struct KeyEvent : InputEvent {
    Key key = Key::None;
};

/// Asked wherever the touch is, and whether or not its node is visible: `began` does its own hit test.
struct TouchListener {
    /// True claims the touch: only then do the other three follow. Left empty, it claims every touch.
    std::function<bool(Touch&)> began{};
    std::function<void(Touch&)> moved{};
    std::function<void(Touch&)> ended{};
    std::function<void(Touch&)> cancelled{};
    /// A touch that it claims reaches nothing behind it.
    bool swallows = true;
    /// Also asked about a touch that a descendant has swallowed, as a scroll view is.
    bool watchesDescendants = false;
    /// The wheel turned by that many notches, up being positive; true ends the search. Without this function, a
    /// swallowing listener keeps the wheel from whatever lies behind its node's box.
    std::function<bool(Vec2 location, Vec2 notches)> wheel{};
};

/// A TouchListener::wheel that lets the wheel through to whatever lies behind.
inline bool ignoreWheel(Vec2, Vec2) {
    return false;
}

/// Gets every key on its release.
using KeyListener = std::function<void(KeyEvent&)>;

/// Names one listener of a node. 0 names none.
using ListenerId = int;

} // namespace engine
