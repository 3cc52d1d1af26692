// Keeping a text or a picture whose size isn't known inside its place.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

/// Scales the node down if it is wider than that, and returns it. Null is passed through.
template <std::derived_from<engine::Node> T>
T* shrunkToWidth(T* node, float width) {
    if (node && node->getWidth() > width)
        node->scaleToWidth(width);
    return node;
}

/// Scales `node` so that its longer side is `side` long, and returns it.
inline engine::Node* fittedInto(float side, engine::Node* node) {
    node->setScale(side / std::max(node->getWidth(), node->getHeight()));
    return node;
}
