// What on the screen looks as if it could be pressed.
#pragma once

#include "engine/scene/Node.h"

namespace soak {

/// Shown nodes, back to front.
struct Targets {
    static Targets onScreen();

    /// Buttons, menu items, rows, cards and piles that no dimming layer covers.
    std::vector<engine::Node*> controls;
    /// Everything that no dimming layer covers.
    std::vector<engine::Node*> inFront;
    std::vector<engine::Node*> all;
};

/// The pictures and texts of the node and its descendants, each in brackets, in lower case.
std::string captionOf(engine::Node* node);

} // namespace soak
