// A typeface with its fallbacks: measures and renders one line of text.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Bitmap;
class Face;

/// Lengths are in ems, to be multiplied by the font size. Texts must be valid UTF-8.
class Font {
public:
    /// The font file of that name, or else the default face. Fonts are never destroyed.
    static const Font& named(std::string_view name);
    /// The first face that has a character draws it.
    explicit Font(std::vector<Face*> faces) : _faces(std::move(faces)) {}

    float ascent() const;
    float lineHeight() const;
    float widthOf(std::string_view line) const;

    /// In white. The size and the place are in pixels.
    void render(Bitmap& target, std::string_view line, float size, float left, float baseline) const;

private:
    struct Run;

    std::vector<Run> runsOf(std::string_view line) const;
    Face* faceFor(char32_t character) const;

    std::vector<Face*> _faces;
};

} // namespace engine
