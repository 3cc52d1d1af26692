// The gifts screen's dim overlay, and what plays on it when gifts are sent or accepted.
#include "social/gifts/GiftsParts.h"

using namespace engine;
using namespace gifts;

namespace {

constexpr Color kOverlayColor{0, 0, 0, 120};
constexpr int kOverlayZ = 1;
constexpr const char* kChipsPicture = "yellow_chips.png";
constexpr const char* kBoxPicture = "kwm_gifts_box.png";

constexpr float kPopInSeconds = 0.15f;
constexpr float kShrunkScale = 0.2f;

constexpr float kBoxStaySeconds = 1;
constexpr float kBoxFlightSeconds = 0.45f;
constexpr float kBoxGoneSeconds = 0.475f;

constexpr float kChipsStartScale = 4;
constexpr float kChipsStaySeconds = 1.68f;
constexpr float kChipsShrinkSeconds = 0.5f;
constexpr float kFirstChipFlightSeconds = 1.25f;
constexpr float kChipIntervalSeconds = 0.15f;

constexpr float kFooterScale = 0.875f;
constexpr float kFooterBoxY = 50;
constexpr float kFooterCoinsY = 30;
constexpr float kFooterPopSeconds = 0.075f;

// Lies behind its parent through the negative z. It turns 5 degrees every 0.1 seconds, a full
// circle in 7.2 seconds.
Node* addFlair(Node* parent) {
    auto* flair = parent->add(Sprite::create("kwm_flair.png"), {.at = parent->getCenter(), .z = -1, .tag = kFlairTag});
    flair->runAction(act::forever(act::rotateBy(0.1f, 5)));
    return flair;
}

// Starts from the sprite's present scale and opacity, so the caller has to set both beforehand.
Action popIn(float scale) {
    return act::spawn(act::fadeIn(kPopInSeconds), act::scaleTo(kPopInSeconds, scale));
}

// Takes 0.47 seconds and ends at scale 1 whatever the scale was before, so it suits sprites that
// rest at 1.
Action bounce() {
    return act::sequence(act::scaleTo(0.1f, 1.135f), act::scaleTo(0.1f, 1), act::delay(0.07f),
                         act::scaleTo(0.1f, 1.115f), act::scaleTo(0.1f, 1));
}

} // namespace

// Builds the hidden overlay and chips that the accept animation shows again each time.
// _panel.outer must exist already, since its width places the footer sprites.
void SendReceiveGiftsLayer::addCoinImage() {
    Node* overlay = _effects.overlay =
        add(GradientLayer::create(kOverlayColor, kOverlayColor, {0.5, 0.5}), {.z = kOverlayZ});
    overlay->setVisible(false);
    _effects.chips = overlay->add(Sprite::create(kChipsPicture), {.at = overlay->getCenter()});
    _effects.chips->setVisible(false);
    addFlair(_effects.chips)->setVisible(false);

    _effects.footerBox = Sprite::create(kBoxPicture);
    _effects.footerBox->setScale(kFooterScale);
    _effects.footerCoins = Sprite::create("kwm_gifts_coins.png");
    placeFooterSprites();
}

// Sending

void SendReceiveGiftsLayer::playGiftSendSuccessAnimation(float) {
    Node* overlay = _effects.overlay;
    overlay->setVisible(true);
    // Every sending gets a box of its own, which starts at scale 0 so that popIn can grow it.
    auto* box = overlay->add(Sprite::create(kBoxPicture), {.at = overlay->getCenter(), .scale = 0.0f, .z = 1});
    addFlair(box);
    // A spawn lasts as long as its longest part, so the bounce of 0.47 seconds is stretched to 1.
    // Together that makes 0.15 + 1 + 0.45 + 0.475, about 2.08 seconds. The flight ends beyond the
    // right edge, at 1250 on an overlay 1000 wide.
    box->runAction(act::sequence(popIn(1), act::spawn(bounce(), act::delay(kBoxStaySeconds)),
                                 act::spawn(act::scaleTo(kBoxFlightSeconds, kShrunkScale),
                                            act::moveTo(kBoxFlightSeconds, overlay->pointAt(1.25, 0.5))),
                                 act::delay(kBoxGoneSeconds), [overlay, box] {
                                     box->removeFromParent();
                                     overlay->setVisible(false);
                                 }));
}

// Accepting

void SendReceiveGiftsLayer::playAcceptAnimation() {
    Sprite* chips = _effects.chips;
    // An earlier run may still be shrinking the chips. animateChipImage takes the present scale as
    // its goal, so the old actions must stop and the scale return to 1 first.
    chips->stopAllActions();
    chips->setScale(1);
    chips->setVisible(true);
    _effects.overlay->setVisible(true);
    animateChipImage();

    // Without an accepted row only the big chips play. Otherwise the row's texts and button make
    // way for the flying chips, until reloadData refreshes the table.
    if (Node* row = _effects.acceptedRow) {
        for (const int tag : {kNameTag, kDetailsTag, kAcceptMenuTag})
            row->removeChildByTag(tag);
        accpetButtonActionAnimation(row);
    }

    // Pop-in and bounce take 0.62 seconds, so the chips rest for about one more second before they
    // shrink.
    runAfter(kChipsStaySeconds, [this, chips] {
        chips->setOpacity(kOpaque);
        chips->runAction(act::sequence(act::scaleBy(kChipsShrinkSeconds, kShrunkScale), act::hide(),
                                       [this] { _effects.overlay->setVisible(false); }));
        // Forgotten before the reload, which may replace or reuse the row's node.
        _effects.acceptedRow = nullptr;
        _table->reloadData();
    });
}

void SendReceiveGiftsLayer::animateChipImage() {
    Sprite* chips = _effects.chips;
    const float scale = chips->getScale();
    // The chips drop in from large to normal: a scale of 1 becomes 4 here, and popIn brings it
    // back to 1. The flair shows only after that.
    chips->setScale(kChipsStartScale * scale);
    chips->setOpacity(0);
    chips->runAction(act::sequence(
        popIn(scale), [chips] { chips->getChildByTag(kFlairTag)->setVisible(true); }, bounce()));
}

void SendReceiveGiftsLayer::accpetButtonActionAnimation(Node* row) {
    if (!row)
        return;
    const float spacing = _effects.chips->getWidth() / 2;
    // A row 600 wide and chips 100 wide give a spacing of 50 and 12 chips. They line up beyond the
    // row's right edge, from 650 to 1200, and fly to 105.
    const int count = static_cast<int>(row->getWidth() / spacing);
    for (int index = 0; index < count; ++index) {
        auto* chip =
            row->add(Sprite::create(kChipsPicture),
                     {.at = row->pointAt(1, 0.5) + Vec2((index + 1) * spacing, 0), .scale = index % 2 ? 0.35f : 0.5f});
        // Chips further back fly longer, 1.25, 1.4, 1.55 seconds and so on, so they arrive one
        // after another.
        const float seconds = kFirstChipFlightSeconds + kChipIntervalSeconds * index;
        chip->runAction(act::sequence(act::moveTo(seconds, row->pointAt(0.175, 0.5)), act::removeSelf()));
    }
}

// The footer

void SendReceiveGiftsLayer::placeFooterSprites() {
    // For a panel 1000 wide, a box of 100 and coins of 60, the box stands at 975 and the coins at
    // 907, partly behind or before its left side.
    const float right = 0.975f * _panel.outer->getWidth();
    _effects.footerBox->setPosition({right, kFooterBoxY});
    _effects.footerCoins->setPosition(
        {right - _effects.footerBox->getWidth() / 2 - 0.3f * _effects.footerCoins->getWidth(), kFooterCoinsY});
}

void SendReceiveGiftsLayer::playBoxAndChipsAnimation(float seconds) {
    // For 2 seconds the coins slide towards the box for 0.5, both fly off for 1 and stay away for
    // 0.2. The pop then adds a fixed 0.15, so the whole takes 1.85.
    const float fill = 0.25f * seconds;
    const Action leave = act::moveTo(0.5f * seconds, visibleSize().at(1.1, 0.185));
    // The jump back to the footer happens while the sprites are off the screen. Both run this
    // sequence, and placing them twice gives the same positions.
    const Action comeBack = act::sequence(
        act::delay(0.1f * seconds), [this] { placeFooterSprites(); }, act::scaleTo(kFooterPopSeconds, 1.16f),
        act::scaleTo(kFooterPopSeconds, kFooterScale));
    Sprite* coins = _effects.footerCoins;
    coins->runAction(act::sequence(act::moveBy(fill, coins->pointAt(0.75, 0)), leave, comeBack));
    // Waits as long as the coins slide, so that both leave together.
    _effects.footerBox->runAction(act::sequence(act::delay(fill), leave, comeBack));
}

void SendReceiveGiftsLayer::playGiftBoxAnimation(float seconds) {
    const float swing = 0.33f * seconds;
    Sprite* box = _effects.footerBox;
    // rotateTo starts from the present angle, so a swing that was left half done must not carry
    // over.
    box->setRotation(0);
    box->runAction(act::sequence(act::rotateTo(swing, 15), act::rotateTo(swing, -25), act::rotateTo(swing, 10),
                                 [box] { box->setRotation(0); }));
}
