/*
 * Gathers what a player could see and press by cutting the back-to-front list of shown nodes at
 * the frontmost dimming layer, and spells out a node's pictures and texts as one string to search
 * in.
 */
#include "Targets.h"

#include "base/Text.h"
#include "stage/Stage.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"

#include <span>

namespace soak {

using namespace engine;
using test::Stage;

namespace {

template <class... Kinds>
bool isOneOf(const Node* node) {
    return (dynamic_cast<const Kinds*>(node) || ...);
}

bool dimsTheScreen(const Node* node) {
    const Size screen = visibleSize();
    return isOneOf<ColorLayer>(node) && node->getOpacity() > 0 && node->getBoxWidth() >= screen.width &&
           node->getBoxHeight() >= screen.height && node->containsWorldPoint(screen.center());
}

} // namespace

Targets Targets::onScreen() {
    Targets targets;
    const Rect screen({}, visibleSize());
    targets.all = Stage::shownNodes();
    // The search runs from the front, and `base()` points one past the dimmer, so the span starts
    // with the node just in front of it. Without a dimmer `base()` equals `begin()` and the span
    // holds every shown node.
    const auto dimmer = std::find_if(targets.all.rbegin(), targets.all.rend(), dimsTheScreen);
    for (Node* node : std::span(dimmer.base(), targets.all.end())) {
        const bool isControl = isOneOf<Control, MenuItem, TableViewCell, CardSprite, HouseSprite, EarnedSprite>(node);
        // A control whose centre lies off the screen stays out of `controls`, but is still listed
        // in `inFront`.
        if (isControl && screen.contains(Stage::centerOf(node)))
            targets.controls.push_back(node);
        targets.inFront.push_back(node);
    }
    return targets;
}

std::string captionOf(Node* node) {
    std::string caption;
    for (const Node* part : Stage::shownNodes(node)) {
        const auto* label = dynamic_cast<const Label*>(part);
        if (const std::string word = label ? label->getString() : part->getPictureName(); !word.empty())
            caption += '[' + word + ']';
    }
    return base::toLower(caption);
}

} // namespace soak
