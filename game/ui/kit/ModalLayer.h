// Keeping touches and keys from whatever lies under a screen or pop-up.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// Writes where a touch began, in the space of `node`, to the engine's log.
void logTouchBegan(const engine::Node* node, const engine::Touch& touch);
/// Whether the touch began on `node`. One that did is logged.
bool touchBeganOn(const engine::Node* node, const engine::Touch& touch);
/// Swallows every touch, and logs those that begin on `node`.
engine::ListenerId blockTouches(engine::Node* node);
/// Swallows every key, writing `logLine` for each. The back key also runs `back`.
engine::ListenerId blockKeys(engine::Node* node, const char* logLine, std::function<void()> back);

/// The base of those that the back key closes.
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
