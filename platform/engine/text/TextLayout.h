// Breaks a text into lines and places them in its box.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Picture.h"
#include "engine/text/TextStyle.h"

#include <string_view>

namespace engine {

struct SetText {
    Size size;
    int lineCount = 0;
    /// White; null for an empty text. Its box reaches a little beyond the lines, for accents and overhangs.
    PicturePtr picture;
    Rect pictureBox;
};

SetText setText(std::string_view text, const TextStyle& style);

} // namespace engine
