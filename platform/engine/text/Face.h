// One font file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Bitmap;

/// A writing system whose letters must be shaped together.
struct Script {
    char32_t first;
    char32_t last;
    /// By ISO 15924.
    const char* tag;
    bool rightToLeft = false;

    /// Latin for every character that needs no shaping of its own.
    static const Script& of(char32_t character);
};

/// The file is opened when it is first needed; one that is no font has no characters. Lengths are in ems.
class Face {
public:
    explicit Face(std::string path);
    ~Face();

    bool isUsable();
    bool has(char32_t character);
    float ascent();
    float lineHeight();
    float widthOf(std::string_view text, const Script& script);
    /// In white. The size and the place are in pixels.
    void render(Bitmap& target, std::string_view text, const Script& script, float size, float left, float baseline);

private:
    struct Handles;

    Handles& handles();

    std::string _path;
    std::unique_ptr<Handles> _handles;
};

} // namespace engine
