/*
 * Builds a box with a ticking indicator and a text on a tinted backdrop. The constructor also adds
 * the dialog to the running scene, so creating one shows it; with no scene running it stays
 * unattached. Entering the scene sets up the blocking of touches and of the back key, and
 * removeDialog() takes the dialog away.
 */
#include "ui/LoadingDialog.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/ModalLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDialogZ = 5000;
constexpr int kIndicatorZ = 100;
constexpr int kIndicatorTag = 100;
constexpr Color kBackdropColor{5, 33, 5, 180};
constexpr Color kTextColor{52, 25, 0};
constexpr float kFontSize = 18;
constexpr float kLeastSide = 160;
constexpr float kLargestSide = 250;
constexpr float kIndicatorScale = 0.7f;
constexpr float kStepSeconds = 0.2f;
constexpr float kStepDegrees = 36;

Node* createBox() {
    const Size screen = visibleSize();
    // Half the shorter screen side, kept between 160 and 250: 1280 by 720 gives 360 and so 250,
    // 480 by 400 gives 200, and 400 by 240 gives 120 and so 160.
    const float side = std::clamp(0.5f * std::min(screen.width, screen.height), kLeastSide, kLargestSide);
    auto* box = NineSlice::create();
    box->setPicture("9loading.png");
    box->setContentSize({side, side});
    box->setPosition(screen.center());
    return box;
}

Node* createIndicator() {
    auto* indicator = Sprite::create();
    indicator->setPicture("activityindicator.png");
    indicator->setFlippedX(true);
    indicator->setScale(kIndicatorScale);
    // Turns in jumps rather than smoothly: 36 degrees every 0.2 seconds make ten steps, or 2
    // seconds, for a full turn.
    indicator->runAction(act::forever(act::sequence(
        act::delay(kStepSeconds), [indicator] { indicator->setRotation(indicator->getRotation() + kStepDegrees); })));
    return indicator;
}

} // namespace

// Only this constructor sets the tag, and it sits on the backdrop, not on the dialog itself.
LoadingDialog::LoadingDialog() : LoadingDialog(std::string()) {
    _backdrop->setTag(kTag);
}

LoadingDialog::LoadingDialog(const std::string& text, bool, const std::function<void(bool)>&)
    : _backdrop(add(ColorLayer::create(kBackdropColor))), _box(_backdrop->add(createBox())) {
    createAndShowPopUp(text);
}

void LoadingDialog::createAndShowPopUp(const std::string& text) {
    Node* indicator = _box->add(createIndicator(), {.z = kIndicatorZ, .tag = kIndicatorTag});
    // An indicator 50 high is placed 30 above the centre, while the text hangs down from the
    // centre by its top edge.
    indicator->setPosition(_box->getCenter() + Vec2(0, 0.6f * indicator->getBoxHeight()));

    const TextStyle style{.font = font::kRegular,
                          .size = kFontSize,
                          .color = kTextColor,
                          .align = Align::Center,
                          .maxLineWidth = 0.9f * _box->getWidth()};
    _label = _box->add(Label::create(text, style), {.at = _box->getCenter(), .anchor = anchor::kTop});

    if (Scene* scene = scenes().getRunningScene())
        scene->addChild(this, kDialogZ);
}

void LoadingDialog::onEnter() {
    acceptTouchesOnPopUp();
    addBackKeyListener({});
}

void LoadingDialog::acceptTouchesOnPopUp() {
    blockTouches(this);
}

void LoadingDialog::setMessage(const std::string& text) {
    _label->setString(text);
}

void LoadingDialog::removeDialog() {
    _backdrop->removeAllListeners(true);
    removeFromParent();
}

void LoadingDialog::cancelPressed(Node*) {
    AppCore::getDelegate()->doFBLogOut();
}
