#include "ui/kit/ModalLayer.h"

using namespace engine;

namespace {

constexpr Color kDimming{0, 0, 0, 180};

} // namespace

Node* ModalLayer::addDimmer() {
    return add(ColorLayer::create(kDimming));
}

NineSlice* ModalLayer::addDimmedPanel(std::string_view picture, Size size) {
    addDimmer();
    return add(NineSlice::create(picture, size), {.at = getCenter()});
}

void ModalLayer::createCloseButton() {
    addBackKeyListener([this] { backButton(); });
}

void ModalLayer::acceptTouches(const Node* panel) {
    addTouchListener({.ended = [this, panel](Touch& touch) {
        if (panel && !panel->containsWorldPoint(touch.location))
            onTapOutside();
    }});
}
