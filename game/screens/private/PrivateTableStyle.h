// What the two private-table pop-ups have in common.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/kit/Fonts.h"

namespace private_table {

constexpr const char* kPanelPicture = "vexlo_private_bg.png";

/// A heading along the top of `box`.
inline engine::Label* addHeading(engine::Node* box, const std::string& text, float size,
                                 engine::Color color = engine::color::kWhite) {
    auto* heading = engine::Label::create(text, font::kBold, size, color);
    return box->add(heading, {.at = box->pointAt(0.5f, 1) - engine::Vec2(0, 1.2f * heading->getHeight())});
}

inline engine::Button* slicedButton(std::string_view picture, engine::Callback click) {
    auto* button = engine::Button::create(picture, std::move(click));
    button->setSliced(true);
    return button;
}

/// The caption of a golden button, which has its final size.
inline void addMainCaption(engine::Button* button, const std::string& text, float size) {
    constexpr engine::Color kDarkGreen{69, 113, 7};
    button->add(engine::Label::create(text, font::kBold, size, kDarkGreen), {.at = button->pointAt(0.5f, 0.55f)});
}

} // namespace private_table
