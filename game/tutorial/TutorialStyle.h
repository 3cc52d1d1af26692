// The look that the tutorial's speech boxes share.
#pragma once

#include "engine/core/Color.h"

namespace tutorialStyle {

constexpr const char* kSpeechBox = "vexlo_tutorial_chatbox.png";
// Both layers let a tenth of its height overlap the box.
constexpr const char* kSpeechArrow = "vexlo_tutorial_chatbox_arrow.png";
constexpr const char* kPlayButton = "vexlo_tutorial_playbtn.png";

// Black at 180 of 255, about 71% opaque: what lies under the chat layer stays dimly visible.
constexpr engine::Color kBackdropColor{0, 0, 0, 180};
constexpr engine::Color kTitleColor{79, 5, 88};
constexpr engine::Color kTextColor{69, 64, 88};

constexpr float kTitleSize = 50;
constexpr float kBodySize = 30;

} // namespace tutorialStyle
