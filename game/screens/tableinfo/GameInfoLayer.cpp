/*
 * Shows a plain panel of half the layer's size with a close button.
 */
#include "screens/tableinfo/GameInfoLayer.h"

using namespace engine;

void GameInfoLayer::onEnter() {
    const Node* panel = add(ColorLayer::create(color::kGreen, getContentSize() / 2), {.at = pointAt(0.25f, 0.25f)});
    createCloseButton();
    acceptTouches(panel);
}
