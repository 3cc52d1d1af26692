// The texts and buttons that the small prompts have in common.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/kit/Fonts.h"

namespace prompt {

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
    made->setSliced(true);
    made->setTitle(title, font::kBold, kTitleSize, color);
    return made;
}

} // namespace prompt
