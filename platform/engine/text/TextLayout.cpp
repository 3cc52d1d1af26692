/*
 * Breaks a text into lines, shrinks or cuts them to the height of the box, and wraps them in a
 * picture that is drawn when pixels are asked for. setText() runs a LineBreaker for each font size
 * it tries, then hands the placed lines to a TextPicture. LineBreaker reckons in ems, setText() in
 * points and TextPicture::setAt() in pixels, so lengths are multiplied by the font size or the
 * scale on their way.
 */
#include "engine/text/TextLayout.h"

#include "base/Text.h"
#include "engine/graphics/BitmapCache.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSmallestSize = 4;
/// Around the lines, in ems.
constexpr float kMargin = 0.2f;

struct Line {
    std::string text;
    /// In ems.
    float width = 0;
};

class LineBreaker {
public:
    /// `limit` is in ems; 0 is none.
    LineBreaker(const Font& font, std::string_view text, float limit, bool anywhere) : _font(font), _limit(limit) {
        for (const std::string_view paragraph : base::split(text, '\n')) {
            // A paragraph that fits is kept as it is, outer spaces included; the pieces of a
            // broken one are trimmed by finish().
            if (const float width = font.widthOf(paragraph); limit <= 0 || width <= limit)
                lines.push_back({std::string(paragraph), width});
            else if (anywhere)
                finish(breakWord(paragraph));
            else
                wrap(paragraph);
        }
    }

    std::vector<Line> lines;
    bool brokeWord = false;

private:
    // Puts as many words on a line as fit. With a limit of 10, a space of 0.3 and words of 4, 5
    // and 3, the first two make 9.3 and share a line, and the third would make 12.6 and starts the
    // next. Such sums only decide where to break, since finish() measures the whole line again.
    void wrap(std::string_view paragraph) {
        const float space = _font.widthOf(" ");
        Line line;
        for (std::string_view word : base::split(paragraph, ' ')) {
            float width = _font.widthOf(word);
            if (!line.text.empty() && line.width + space + width <= _limit) {
                line = {line.text + ' ' + std::string(word), line.width + space + width};
                continue;
            }
            if (!line.text.empty())
                finish(line.text);
            if (width > _limit) {
                // Tells setText() that a smaller font might avoid the break. Breaking with
                // `anywhere` doesn't set it, because there it is asked for. The rest of the word
                // begins a line that later words may join.
                brokeWord = true;
                word = breakWord(word);
                width = _font.widthOf(word);
            }
            line = {std::string(word), width};
        }
        if (!line.text.empty())
            finish(line.text);
    }

    /// Fills lines with the word, at least a character each, and returns what is left for the last.
    std::string_view breakWord(std::string_view word) {
        // The byte where each character starts, and the end of the word as the last entry: "aé"
        // gives 0, 1, 3.
        std::vector<std::size_t> starts{0};
        for (std::size_t end = 0; end < word.size(); starts.push_back(end))
            utf8::next(word, end);
        const std::size_t characters = starts.size() - 1;

        // Measuring is dear, and a line holds about as many characters as the one before it.
        for (std::size_t first = 0, count = 1; first < characters; first += count) {
            const auto piece = [&](std::size_t length) {
                return word.substr(starts[first], starts[first + length] - starts[first]);
            };
            const std::size_t left = characters - first;
            count = std::min(count, left);
            // Starts from the previous line's count and grows or shrinks it. If 7 characters
            // fitted there, this tries 8, and goes below 7 only if 7 are too wide here.
            while (count < left && _font.widthOf(piece(count + 1)) <= _limit)
                ++count;
            // Stopping at 1 keeps the outer loop moving when a single character is wider than the
            // limit.
            while (count > 1 && _font.widthOf(piece(count)) > _limit)
                --count;
            if (count == left)
                return piece(count);
            finish(piece(count));
        }
        // Reached only for an empty word; otherwise the last piece has been returned above.
        return {};
    }

    // Spaces at a break would shift centred and right-aligned lines, so they go before the width
    // is measured.
    void finish(std::string_view text) {
        text = base::trim(text);
        lines.push_back({std::string(text), _font.widthOf(text)});
    }

    const Font& _font;
    float _limit;
};

class TextPicture : public Picture {
public:
    struct PlacedLine {
        std::string text;
        /// In points from the picture's top left corner.
        Vec2 start;
    };

    TextPicture(const Font& font, float fontSize, Size size, std::vector<PlacedLine> lines)
        : _font(font), _fontSize(fontSize), _size(size), _lines(std::move(lines)) {}

    /// The text is set finer than the pixels asked for and averaged down. That places letters between pixels, and
    /// lets one setting serve while a label grows and shrinks.
    Bitmap render(int width, int height) const override {
        constexpr float kLeastOversampling = 1.5f;
        constexpr int kFinest = 8;
        constexpr float kMostPixels = 6e6f;
        // A picture of 100 by 40 points shown at 200 by 80 pixels wants 3, and the scale doubles
        // from 1 to 4. The loop reckons the pixels of the next doubling, with its factor of 4,
        // before it takes that step.
        const float wanted = kLeastOversampling * std::max(width / _size.width, height / _size.height);
        int scale = 1;
        while (scale < wanted && scale < kFinest && _size.width * _size.height * 4 * scale * scale < kMostPixels)
            scale *= 2;
        // Someone else's message may measure more points than there is memory for pixels.
        const float coarsening = std::min(std::sqrt(kMostPixels / (_size.width * _size.height)), 1.0f);
        // The coarsening can be left out of the cache's key, since it depends only on the size,
        // which is fixed for a picture. It is below 1 only where the scale has stayed 1: 4000 by
        // 6000 points give 0.5, so 2000 by 3000 pixels.
        return bitmapCache().get(id(), scale, [&] { return setAt(scale * coarsening); })->resized(width, height);
    }

private:
    Bitmap setAt(float scale) const {
        const auto pixels = [scale](float points) { return std::max(static_cast<int>(std::trunc(points) * scale), 1); };
        Bitmap bitmap(pixels(_size.width), pixels(_size.height));
        for (const PlacedLine& line : _lines)
            _font.render(bitmap, line.text, _fontSize * scale, line.start.x * scale, line.start.y * scale);
        return bitmap;
    }

    // A reference is enough, because fonts from Font::named() are never destroyed.
    const Font& _font;
    float _fontSize;
    Size _size;
    std::vector<PlacedLine> _lines;
};

/// The share of the spare room that goes before the text. Both alignments list start, centre and end in that order.
float shareBefore(auto alignment) {
    // 0, 0.5 or 1, which holds only while the enumerators keep their order.
    return static_cast<float>(alignment) / 2;
}

} // namespace

SetText setText(std::string_view rawText, const TextStyle& style) {
    SetText result;
    result.size = {style.width, style.height};
    const std::string text = utf8::printable(rawText);
    // Written as a negation so that a size that is not a number also ends here, with the box's
    // size and no picture.
    if (text.empty() || !(style.size > 0))
        return result;

    const Font& font = Font::named(style.font);
    // A fixed width wins over the greatest line width. If both are 0, LineBreaker breaks only at
    // line feeds.
    const float limit = style.width > 0 ? style.width : style.maxLineWidth;
    float size = style.size;
    const auto lineHeight = [&] { return std::max(std::round(font.lineHeight() * size), 1.0f); };
    const auto isTooTall = [&](std::size_t lineCount) {
        return style.height > 0 && lineCount * lineHeight() > style.height;
    };
    std::vector<Line> lines;
    // The limit in ems grows as the font shrinks: 100 points are 5 em at size 20 and 10 em at size
    // 10. Everything is therefore broken anew at each size, until it fits or the size is at the
    // smallest or just below it.
    for (;; --size) {
        LineBreaker breaker(font, text, limit / size, style.breakAnywhere);
        lines = std::move(breaker.lines);
        if (!style.shrinkToFit || size <= kSmallestSize || !(breaker.brokeWord || isTooTall(lines.size())))
            break;
    }
    // Cuts from the end but leaves one line, even if that alone is too tall.
    while (lines.size() > 1 && isTooTall(lines.size()))
        lines.pop_back();

    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width * size);
    const Size block(std::ceil(widest), lines.size() * lineHeight());
    result.size = {style.width > 0 ? style.width : block.width, style.height > 0 ? style.height : block.height};
    result.lineCount = static_cast<int>(lines.size());

    const float margin = std::ceil(kMargin * size);
    std::vector<TextPicture::PlacedLine> placed;
    float baseline = margin + std::round(font.ascent() * size);
    for (Line& line : lines) {
        // In a block 100 wide, a centred line of 60 starts 20 after the margin.
        const float left = margin + (block.width - line.width * size) * shareBefore(style.align);
        placed.push_back({std::move(line.text), {left, baseline}});
        baseline += lineHeight();
    }
    // The margin is taken off, so the picture begins outside the block and the letters still land
    // where the alignment puts them. Vertically the share is turned round, as y counts from the
    // bottom: with a box of 100 and a block of 40, Top gives 60 less the margin.
    result.pictureBox = {(result.size.width - block.width) * shareBefore(style.align) - margin,
                         (result.size.height - block.height) * (1 - shareBefore(style.valign)) - margin,
                         block.width + 2 * margin, block.height + 2 * margin};
    result.picture = std::make_shared<TextPicture>(font, size, result.pictureBox.size, std::move(placed));
    return result;
}

} // namespace engine
