// A small spinner on a tinted backdrop.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// Never a child itself, so hold it in a Ref: setParent() lends only its backdrop to a node.
class ActivityIndicator : public engine::Layer {
public:
    static ActivityIndicator* create() { return engine::make<ActivityIndicator>(); }
    bool init() override;

    void setParent(engine::Node* parent) override;
    /// Moves the spinner.
    void setPosition(engine::Vec2 position) override;

    void startAnimating();
    /// Also takes the backdrop off its parent.
    void stopAnimating();
    void updateVisibility();
    void acceptTouchesOnPopUp();

    bool getHidesWhenStopped() const { return _hidesWhenStopped; }
    void setHidesWhenStopped(bool hides) { _hidesWhenStopped = hides; }

private:
    engine::Ref<engine::ColorLayer> _backdrop;
    engine::Sprite* _indicator = nullptr;
    bool _hidesWhenStopped = true;
    bool _animating = false;
};
