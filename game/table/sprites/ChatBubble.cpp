/*
 * Stretches a box to fit its text and hangs an arrow from the bottom edge; the caller then places
 * the box and may turn the arrow.
 */
#include "table/sprites/ChatBubble.h"

#include "engine/Engine.h"
#include "ui/kit/Fonts.h"

using namespace engine;

namespace {

constexpr float kTextWidth = 0.95f * 200;
/// The box is only as wide as the text, whose longest lines would touch its edges.
constexpr float kTextInset = 0.94f;
constexpr float kArrowOverlap = 5;
constexpr float kArrowDegrees = 90;
constexpr float kArrowTurnSeconds = 0.01f;

} // namespace

ChatBubble::ChatBubble(const std::string& text, float padding) {
    auto* label = Label::create(
        text,
        {.font = font::kRegular, .size = 20, .color = color::kBlack, .width = kTextWidth, .align = Align::Center});
    // Padding affects the height alone: text 50 high with a padding of 1.2 gets a box of 60.
    box = NineSlice::create("zirn_chat_callout.png", label->getContentSize().scaled(1, padding));
    box->add(label, {.at = box->getCenter(), .scale = kTextInset, .z = 1});

    arrow = box->add(Sprite::create("zirn_chat_callout_arrow.png"));
    // For an arrow 20 high, y is 5 - 10 = -5, so when upright it reaches 5 into the box and leaves
    // no gap.
    arrow->setPosition({box->getWidth() / 2, kArrowOverlap - arrow->getHeight() / 2});
    arrow->setRotation(kArrowDegrees);
}

// The turn is relative: 90 - 90 = 0 is upright, and a second call would tip the arrow to the other
// side.
void ChatBubble::pointArrowDown() const {
    arrow->runAction(act::rotateBy(kArrowTurnSeconds, -kArrowDegrees));
}
