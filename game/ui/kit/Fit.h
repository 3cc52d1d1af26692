// Keeping a text whose length isn't known inside its place.
#pragma once

#include "engine/scene/Node.h"

/// Scales the node down if it is wider than that, and returns it. Null is passed through.
template <std::derived_from<engine::Node> T>
T* shrunkToWidth(T* node, float width) {
    if (node && node->getWidth() > width)
        node->scaleToWidth(width);
    return node;
}
