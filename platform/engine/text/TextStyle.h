// How a text is set.
#pragma once

#include "engine/core/Color.h"

#include <string>

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    /// A font file's name. Any other name gives the default face. Characters that a face lacks come from a fallback.
    std::string font{};
    float size = 20;
    Color color = color::kWhite;
    /// The box. Lines wrap at its width, inside a word if they must. 0 is as large as the text needs.
    float width = 0;
    float height = 0;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    /// Wraps like `width`, but the label stays only as wide as its longest line.
    float maxLineWidth = 0;
    /// Makes the font smaller until the text fits the box. Otherwise what is too tall is cut off.
    bool shrinkToFit = false;
    /// Fills each line to its end, rather than wrapping at the last space.
    bool breakAnywhere = false;
};

} // namespace engine
