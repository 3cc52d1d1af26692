/*
 * Turns a picture in small steps over a backdrop that is lent to another node. setParent()
 * attaches the backdrop and startAnimating() shows and turns the picture. stopAnimating() detaches
 * the backdrop again, so the next run needs setParent() once more.
 */
#include "ui/ActivityIndicator.h"

#include "engine/Engine.h"
#include "ui/kit/ModalLayer.h"

using namespace engine;

namespace {

constexpr Color kBackdropColor{37, 0, 89, 100};
constexpr int kBackdropZ = 100;
constexpr float kStepSeconds = 0.1f;
constexpr float kStepDegrees = 10;

} // namespace

bool ActivityIndicator::init() {
    _backdrop = ColorLayer::create(kBackdropColor);
    _indicator = _backdrop->add(Sprite::create(), {.at = visibleSize().center()});
    _indicator->setPicture("loadingicon.png");
    return true;
}

void ActivityIndicator::setParent(Node* parent) {
    if (parent && _backdrop->getParent() != parent)
        parent->addChild(_backdrop, kBackdropZ);
    updateVisibility();
}

void ActivityIndicator::setPosition(Vec2 position) {
    _indicator->setPosition(position);
}

void ActivityIndicator::startAnimating() {
    // std::exchange returns the old flag while setting the new one, so a second start doesn't
    // stack another endless rotation on the first.
    if (std::exchange(_animating, true))
        return;
    _indicator->setVisible(true);
    _indicator->runAction(act::forever(act::rotateBy(kStepSeconds, kStepDegrees)));
}

void ActivityIndicator::stopAnimating() {
    if (!std::exchange(_animating, false))
        return;
    _indicator->stopAllActions();
    updateVisibility();
    _backdrop->removeFromParent();
}

void ActivityIndicator::updateVisibility() {
    // This only hides; showing the picture again is up to startAnimating().
    if (_hidesWhenStopped && !_animating)
        _indicator->setVisible(false);
}

void ActivityIndicator::acceptTouchesOnPopUp() {
    blockTouches(_backdrop);
}
