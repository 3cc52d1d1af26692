// The speech bubble of a chat message.
#pragma once

#include "engine/scene/Sprite.h"

struct ChatBubble {
    static constexpr float kSeconds = 3;

    /// `padding` is the box's height over the text's.
    ChatBubble(const std::string& text, float padding);
    /// The arrow starts turned sideways.
    void pointArrowDown() const;

    engine::NineSlice* box;
    engine::Sprite* arrow;
};
