// A button that takes touches in a larger, or smaller, box than it shows.
#pragma once

#include "engine/widgets/Button.h"

class CustomButton : public engine::Button {
public:
    /// Without pictures: see setPictures().
    static CustomButton* create(float widthRatio, float heightRatio);

    /// The touch box is the button's own, scaled about its centre.
    void setHitRatio(float widthRatio, float heightRatio) { _ratio = {widthRatio, heightRatio}; }
    bool hitTest(engine::Vec2 worldPoint) const override;

private:
    engine::Vec2 _ratio{1, 1};
};
