#include "ui/kit/ModalLayer.h"

using namespace engine;

namespace {

constexpr Color kDimming{0, 0, 0, 180};

} // namespace

NineSlice* ModalLayer::addDimmedPanel(std::string_view picture, Size size) {
    add(ColorLayer::create(kDimming));
    return add(NineSlice::create(picture, size), {.at = getCenter()});
}

void ModalLayer::createCloseButton() {
    addBackKeyListener([this] { backButton(); });
}

void ModalLayer::acceptTouches(const Node* panel) {
    addTouchListener({.ended = [this, panel](Touch& touch) {
        if (panel && !panel->containsWorldPoint(touch.location))
            backButton();
    }});
}
