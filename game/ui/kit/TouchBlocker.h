// The touch listener of a modal wait.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

/// Swallows every touch, and logs those that fall on `node`.
inline engine::ListenerId blockTouches(engine::Node* node) {
    return node->addTouchListener({.began = [node](engine::Touch& touch) {
        if (node->containsWorldPoint(touch.location)) {
            const engine::Vec2 local = node->toLocal(touch.location);
            engine::debugLog("sprite began... x = %f, y = %f", local.x, local.y);
        }
        return true;
    }});
}
