/*
 * Moves the touch into the button's own space and tests it against a scaled box: with ratios 1.5
 * and 2, a button of 100 by 40 reacts from -25 to 125 across and from -20 to 60 up.
 */
#include "ui/kit/CustomButton.h"

using namespace engine;

CustomButton* CustomButton::create(float widthRatio, float heightRatio) {
    auto* button = make<CustomButton>();
    button->setHitRatio(widthRatio, heightRatio);
    return button;
}

bool CustomButton::hitTest(Vec2 worldPoint) const {
    const Size box = getContentSize().scaled(_ratio.x, _ratio.y);
    return Rect(getCenter() - box.center(), box).contains(toLocal(worldPoint));
}
