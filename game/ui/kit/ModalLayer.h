// The base of a screen or pop-up that keeps touches and keys from whatever lies under it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class ModalLayer : public engine::Layer {
public:
    /// Closes the layer.
    virtual void backButton() = 0;

protected:
    /// Dims the screen, and returns the layer that does it.
    engine::Node* addDimmer();
    /// Dims the screen, and puts a panel of that size in its middle.
    engine::NineSlice* addDimmedPanel(std::string_view picture, engine::Size size);
    /// The only close button is the back key.
    void createCloseButton();
    /// Swallows every touch. With a `panel`, which must be a descendant, one that ends outside it closes the layer.
    void acceptTouches(const engine::Node* panel = nullptr);
    virtual void onTapOutside() { backButton(); }
};
