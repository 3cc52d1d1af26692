// The engine's modal message box.
#include "engine/host/Services.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr Color kDim{0, 0, 0, 150};
constexpr Color kPanelColor{250, 250, 250};
constexpr Color kTextColor{33, 33, 33};
constexpr Color kButtonColor{30, 100, 190};
constexpr float kPanelWidthShare = 0.85f;
constexpr float kTextHeightShare = 0.6f;
constexpr float kPadding = 28;
constexpr float kTitleSize = 30;
constexpr float kTextSize = 24;
constexpr Size kButtonSize{160, 60};

// The label is first laid out with a free height. Only a text that comes out too tall gets a fixed
// box and is shrunk into it, so short texts keep their full size.
Label* wrappedLabel(const std::string& text, float size, float width, float greatestHeight) {
    Label* label = Label::create(text, {.size = size, .color = kTextColor, .width = width, .align = Align::Center});
    if (label->getHeight() > greatestHeight) {
        label->setDimensions(width, greatestHeight);
        label->setShrinkToFit(true);
    }
    return label;
}

} // namespace

void showMessageBox(const std::string& text, const std::string& title, std::function<void()> closed) {
    ColorLayer* box = scenes().getOverlay()->add(ColorLayer::create(kDim));
    // Shared by the button and the back key. The box goes first, so `closed` runs with it already
    // off the overlay and may show another.
    const auto close = [box, closed = std::move(closed)] {
        box->removeFromParent();
        if (closed)
            closed();
    };
    box->swallowTouches();
    box->addBackKeyListener(close);

    const float width = box->getWidth() * kPanelWidthShare;
    ColorLayer* panel = box->add(ColorLayer::create(kPanelColor), {.at = box->getCenter(), .anchor = anchor::kCenter});
    // Grows as the panel is filled from the bottom up: the button stands at 28, and as it is 60
    // high, the text starts at 28 + 60 + 28 = 116. A node without height adds no padding either.
    float height = kPadding;
    const auto stack = [&](Node* node) {
        panel->add(node, {.at = {width / 2, height}, .anchor = anchor::kBottom});
        height += node->getHeight() > 0 ? node->getHeight() + kPadding : 0;
    };

    ColorLayer* button = ColorLayer::create(kButtonColor, kButtonSize);
    button->add(Label::create("OK", {.size = kTextSize}), {.at = button->getCenter()});
    button->addTapListener(close);
    stack(button);
    stack(wrappedLabel(text, kTextSize, width - 2 * kPadding, box->getHeight() * kTextHeightShare));
    stack(wrappedLabel(title, kTitleSize, width - 2 * kPadding, 3 * kTitleSize));
    // The height is known only now that everything is stacked.
    panel->setContentSize({width, height});
}

} // namespace engine
