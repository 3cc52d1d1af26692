// The texts and buttons that the small prompts have in common.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/kit/Fonts.h"

namespace prompt {

// Panel and button pictures kept by name here, so that prompts sharing them needn't repeat the
// file names.
constexpr const char* kDarkPanel = "vexlo_moneyupdatepopup_lose.png";
constexpr const char* kYellowButton = "vexlo_yellow_btn.png";
constexpr const char* kProcessing = "Processing..";

/// Centred, and as high as the text needs.
inline engine::Label* textBlock(std::string text, float size, float width,
                                engine::Color color = engine::color::kWhite) {
    return engine::Label::create(std::move(text), {.font = font::kBold,
                                                   .size = size,
                                                   .color = color,
                                                   .width = width,
                                                   .align = engine::Align::Center,
                                                   .valign = engine::VAlign::Center});
}

inline engine::Button* button(const char* picture, const char* title, engine::Color color, engine::Callback pressed) {
    constexpr float kTitleSize = 30;
    auto* made = engine::Button::create(picture, std::move(pressed));
    // The same picture serves buttons of different sizes, so it is stretched in slices rather than
    // scaled whole.
    made->setSliced(true);
    made->setTitle(title, font::kBold, kTitleSize, color);
    return made;
}

/// Fills a panel with the question, over an OK and a CANCEL button.
inline void addQuestion(engine::Node* panel, std::string question, engine::Callback agreed, engine::Callback declined) {
    constexpr engine::Color kTitleColor{105, 73, 3};
    // Hung by its top edge at 85% of the panel's height, so a longer question grows downwards,
    // towards the buttons.
    panel->add(textBlock(std::move(question), 30, 0.9f * panel->getWidth()),
               {.at = panel->pointAt(0.5f, 0.85f), .anchor = engine::anchor::kTop});

    // Both buttons just run the callback they are given. Nothing here closes the panel, so a
    // caller that wants it gone does that in `agreed` and `declined`.
    engine::Button* ok = button(kYellowButton, "OK", kTitleColor, std::move(agreed));
    engine::Button* cancel = button(kYellowButton, "CANCEL", kTitleColor, std::move(declined));
    // The place is measured in the button's own size: one of 100 by 40 sits at (80, 40) from the
    // panel's lower left corner. CANCEL mirrors it from the lower right, 80 to the left of that
    // corner.
    panel->add(ok, {.at = ok->pointAt(0.8f, 1)});
    panel->add(cancel, {.at = panel->pointAt(1, 0) + cancel->pointAt(-0.8f, 1)});
}

} // namespace prompt
