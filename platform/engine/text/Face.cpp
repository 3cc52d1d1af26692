/*
 * Measures and draws text with SDL_ttf, always measuring at one large size and drawing at the size
 * asked for. handles() reads the file at the first call and opens the measuring font; render()
 * opens a second font on the same bytes when it first needs one. The lengths need a face that
 * isUsable(), since they pass the font on without a check, while has() and render() check for
 * themselves.
 */
#include "engine/text/Face.h"

#include "base/Files.h"
#include "engine/graphics/Sdl.h"

#include <SDL_ttf.h>

#include <utility>

namespace engine {
namespace {

/// Unhinted text scales evenly, so measuring once at a large size holds for every size and display.
constexpr int kMeasuringSize = 256;

constexpr Script kLatin{0, 0, "Latn"};
constexpr Script kScripts[] = {
    {0x0590, 0x05FF, "Hebr", true}, {0x0600, 0x06FF, "Arab", true}, {0x0900, 0x097F, "Deva"}, {0x0980, 0x09FF, "Beng"},
    {0x0A00, 0x0A7F, "Guru"},       {0x0A80, 0x0AFF, "Gujr"},       {0x0B00, 0x0B7F, "Orya"}, {0x0B80, 0x0BFF, "Taml"},
    {0x0C00, 0x0C7F, "Telu"},       {0x0C80, 0x0CFF, "Knda"},       {0x0D00, 0x0D7F, "Mlym"}, {0x0E00, 0x0E7F, "Thai"},
};

using FontHandle = sdl::Handle<TTF_Font, TTF_CloseFont>;

/// From memory: read from its file, a font seeks and reads again for each glyph that it hasn't met yet.
FontHandle openFont(const std::string& bytes) {
    static const bool ready = TTF_Init() == 0;
    // The stream reads the string in place, so the bytes must outlive the font and stay unchanged.
    SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontHandle font(ready && stream ? TTF_OpenFontRW(stream, 1, kMeasuringSize) : nullptr);
    if (font)
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

void useScript(TTF_Font* font, const Script& script) {
    TTF_SetFontScriptName(font, script.tag);
    TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

float toEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

} // namespace

// Both ends of a block count: 0x0915 is Deva. The table must begin with its lowest block, because
// whatever lies before that skips the loop. Font compares the results by address, which works as
// they refer to constants.
const Script& Script::of(char32_t character) {
    if (character >= kScripts[0].first)
        for (const Script& script : kScripts)
            if (character >= script.first && character <= script.last)
                return script;
    return kLatin;
}

/// Two, because changing a font's size empties its cache of glyphs.
struct Face::Handles {
    /// The file, which both fonts read until they are closed.
    std::string bytes;
    // Declared after the bytes, so it is closed before they are freed.
    FontHandle measuring;
    FontHandle rendering;
    int renderingSize = kMeasuringSize;
};

Face::Face(std::string path) : _path(std::move(path)) {}

Face::~Face() = default;

Face::Handles& Face::handles() {
    if (!_handles) {
        _handles = std::make_unique<Handles>();
        // An unreadable file leaves no bytes and so no font. The handles stay, so it isn't tried
        // again.
        _handles->bytes = base::readFile(_path).value_or("");
        _handles->measuring = openFont(_handles->bytes);
    }
    return *_handles;
}

bool Face::isUsable() {
    return handles().measuring != nullptr;
}

bool Face::has(char32_t character) {
    return isUsable() && TTF_GlyphIsProvided32(handles().measuring.get(), character);
}

float Face::ascent() {
    // Half of the gap between lines goes above the letters.
    const TTF_Font* font = handles().measuring.get();
    // With an ascent of 240, a height of 300 and a line skip of 320, this is (240 + 20 / 2) / 256,
    // about 0.98 em.
    return toEms(TTF_FontAscent(font)) + (lineHeight() - toEms(TTF_FontHeight(font))) / 2;
}

float Face::lineHeight() {
    const TTF_Font* font = handles().measuring.get();
    // The larger of the two, so that the gap which ascent() halves is never negative.
    return toEms(std::max(TTF_FontHeight(font), TTF_FontLineSkip(font)));
}

float Face::widthOf(std::string_view text, const Script& script) {
    TTF_Font* font = handles().measuring.get();
    useScript(font, script);
    int width = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr);
    return toEms(width);
}

void Face::render(Bitmap& target, std::string_view text, const Script& script, float size, float left, float baseline) {
    Handles& open = handles();
    if (!open.rendering)
        open.rendering = openFont(open.bytes);
    TTF_Font* font = open.rendering.get();
    if (!font)
        return;
    const int pixelSize = std::max(static_cast<int>(std::lround(size)), 1);
    // Stores the new size and compares the old one in a single step. Runs of the same size keep
    // the cache of glyphs.
    if (std::exchange(open.renderingSize, pixelSize) != pixelSize)
        TTF_SetFontSize(font, pixelSize);
    useScript(font, script);
    const sdl::Surface surface(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, kOpaque}));
    // The surface's top lies an ascent above the baseline: for baseline 100 and an ascent of 23 it
    // goes to row 77.
    if (surface)
        target.blend(sdl::toBitmap(*surface), static_cast<int>(std::lround(left)),
                     static_cast<int>(std::lround(baseline)) - TTF_FontAscent(font));
}

} // namespace engine
