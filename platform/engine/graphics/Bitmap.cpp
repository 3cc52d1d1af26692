/*
 * Resamples, blends and masks premultiplied pixels, using integer weights out of 256. resized()
 * builds one Filter for each axis and applies the vertical one first, into a line of 16-bit
 * channels, then the horizontal one. transformed() instead walks the source in fixed-point steps
 * and mixes four neighbours for each result pixel. The arithmetic relies on no channel exceeding
 * its alpha, so plain pixels must pass through premultiply() first.
 */
#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

/// The weights of a filter add up to this, so a weighted channel fits in 16 bits.
constexpr int kWhole = 256;
constexpr int kChannels = 4;

/// For each pixel along one axis of the result, the source pixels that it is made of.
struct Filter {
    // `weights` is the index of the first of `count` entries in the shared weight list, one for
    // each source pixel from `first` on.
    struct Span {
        int first;
        int count;
        std::size_t weights;
    };

    /// A box as wide as a result pixel, but at least as wide as a source pixel, which makes it interpolate.
    Filter(int sourceLength, int resultLength) {
        const double ratio = static_cast<double>(sourceLength) / resultLength;
        const double reach = std::max(ratio, 1.0) / 2;
        for (int i = 0; i < resultLength; ++i) {
            // Halving 4 pixels gives the first result pixel the box 0 to 2, weights 128 and 128.
            // Doubling 2 gives the second one the box 0.25 to 1.25, weights 192 and 64. At the
            // borders the box is cut, and the weights share out what is left.
            const double from = std::max((i + 0.5) * ratio - reach, 0.0);
            const double to = std::min<double>((i + 0.5) * ratio + reach, sourceLength);
            const int first = static_cast<int>(from);
            const int end = static_cast<int>(std::ceil(to));
            spans.push_back({first, end - first, weights.size()});
            int given = 0;
            for (int source = first; source < end; ++source) {
                // Rounds the running total, not each weight, so that the sum is exactly 256: three
                // equal pixels get 85, 86 and 85.
                const int due =
                    static_cast<int>(std::lround((std::min<double>(source + 1, to) - from) / (to - from) * kWhole));
                weights.push_back(static_cast<std::uint16_t>(due - given));
                given = due;
            }
        }
    }

    std::vector<Span> spans;
    std::vector<std::uint16_t> weights;
};

/// Four channels of 16 bits, so that one multiplication weighs a whole pixel.
using Wide = std::uint64_t;
constexpr Wide kLowBytes = 0x00FF00FF00FF00FF;
constexpr Wide kHalves = 0x0080008000800080;

// Rounds each 16-bit channel to 8 bits, then closes the gaps between them. A channel holds at most
// 255 * 256 + 128 = 65408, so the rounding never carries into its neighbour.
Pixel narrow(Wide weighted) {
    Wide channels = (weighted + kHalves) >> 8 & kLowBytes;
    channels |= channels >> 8;
    return static_cast<Pixel>((channels & 0xFFFF) | (channels >> 16 & 0xFFFF0000));
}

Pixel pack(unsigned alpha, unsigned red, unsigned green, unsigned blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

Pixel premultiplied(Pixel plain) {
    const unsigned alpha = alphaOf(plain);
    const auto channel = [&](int shift) { return ((plain >> shift & 0xFF) * alpha + kOpaque / 2) / kOpaque; };
    return pack(alpha, channel(16), channel(8), channel(0));
}

Pixel unpremultiplied(Pixel pixel) {
    // Fixed-point reciprocals save a division for each channel. Entry 0 stays 0, so a pixel with
    // no alpha comes out as 0.
    static constexpr auto kReciprocals = [] {
        std::array<unsigned, kOpaque + 1> reciprocals{};
        for (unsigned alpha = 1; alpha <= kOpaque; ++alpha)
            reciprocals[alpha] = (kOpaque << 16) / alpha;
        return reciprocals;
    }();
    const unsigned alpha = alphaOf(pixel);
    const auto channel = [&](int shift) {
        // The limit catches a channel greater than its alpha, which would otherwise spill into the
        // next one. Precision is lost on the way: 200 at alpha 128 is stored as 100 and comes back
        // as 199.
        return std::min(((pixel >> shift & 0xFF) * kReciprocals[alpha] + 0x8000) >> 16, 0xFFu);
    };
    return pack(alpha, channel(16), channel(8), channel(0));
}

} // namespace

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - top)};
}

PixelRect PixelRect::united(const PixelRect& other) const {
    // An empty box adds nothing, wherever it lies, so a union can be gathered starting from an
    // empty one.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Pixel toPixel(Color color) {
    return premultiplied(pack(color.a, color.r, color.g, color.b));
}

Color toColor(Pixel pixel) {
    const Pixel plain = unpremultiplied(pixel);
    const auto channel = [&](int shift) { return static_cast<int>(plain >> shift & 0xFF); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// Negative sizes become 0. The pixel count reads the clamped members, so they must stay declared
// before _pixels.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

Bitmap Bitmap::resized(const PixelRect& wanted, int width, int height) const {
    // What sticks out is cut off first, and the remainder is stretched over the whole result.
    const PixelRect part = wanted.intersection(box());
    Bitmap result(width, height);
    if (part.empty() || result.box().empty())
        return result;
    if (part.width == width && part.height == height) {
        for (int y = 0; y < height; ++y)
            std::copy_n(row(part.y + y) + part.x, width, result.row(y));
        return result;
    }

    const Filter across(part.width, width);
    const Filter down(part.height, height);
    const std::size_t lineLength = static_cast<std::size_t>(part.width) * kChannels;
    std::vector<std::uint16_t> lineBuffer(lineLength);
    std::uint16_t* __restrict line = lineBuffer.data();
    for (int y = 0; y < height; ++y) {
        const Filter::Span rows = down.spans[y];
        // Starting at half a unit makes the shift by 8 below round to the nearest. The largest
        // total, 65408, still fits in 16 bits.
        std::fill_n(line, lineLength, kWhole / 2);
        for (int i = 0; i < rows.count; ++i) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(row(part.y + rows.first + i) + part.x);
            const std::uint16_t weight = down.weights[rows.weights + i];
            for (std::size_t channel = 0; channel < lineLength; ++channel)
                line[channel] += bytes[channel] * weight;
        }
        for (std::size_t channel = 0; channel < lineLength; ++channel)
            line[channel] >>= 8;

        Pixel* out = result.row(y);
        for (const Filter::Span& columns : across.spans) {
            const std::uint16_t* weights = across.weights.data() + columns.weights;
            Wide sum = 0;
            for (int i = 0; i < columns.count; ++i) {
                Wide pixel;
                // Loads the four 16-bit channels of one pixel together; memcpy avoids an unaligned
                // or wrongly typed read.
                std::memcpy(&pixel, line + std::ptrdiff_t{columns.first + i} * kChannels, sizeof pixel);
                sum += pixel * weights[i];
            }
            *out++ = narrow(sum);
        }
    }
    return result;
}

Bitmap Bitmap::transformed(const Transform& toSource, int width, int height) const {
    constexpr int kFractionBits = 16;
    // 16 fraction bits: 1.5 becomes 98304, which is pixel 1 with a weight of 128 for the next.
    // Negative values round down: -0.25 gives pixel -1 and a weight of 192 for pixel 0.
    const auto fixed = [](float value) { return std::llround(static_cast<double>(value) * (1 << kFractionBits)); };
    const auto pixelAt = [this](long long x, long long y) {
        return x >= 0 && y >= 0 && x < _width && y < _height ? row(static_cast<int>(y))[x] : 0;
    };
    const long long stepX = fixed(toSource.xAxis.x);
    const long long stepY = fixed(toSource.xAxis.y);

    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        // Pixels are sampled at their centres; half a weight's step more rounds the weights to the nearest.
        const Vec2 start = toSource.apply({0.5, y + 0.5}) - Vec2(0.5, 0.5) + Vec2(0.5, 0.5) / kWhole;
        long long u = fixed(start.x);
        long long v = fixed(start.y);
        Pixel* out = result.row(y);
        for (int x = 0; x < width; ++x, u += stepX, v += stepY) {
            const long long left = u >> kFractionBits;
            const long long top = v >> kFractionBits;
            const unsigned right = u >> 8 & 0xFF;
            const unsigned below = v >> 8 & 0xFF;
            // All four neighbours lie inside, so they are read without further checks.
            if (left >= 0 && top >= 0 && left + 1 < _width && top + 1 < _height) {
                const Pixel* above = row(static_cast<int>(top)) + left;
                out[x] = mixed(mixed(above[0], above[1], right), mixed(above[_width], above[_width + 1], right), below);
            } else if (left >= -1 && top >= -1 && left < _width && top < _height) {
                // Neighbours outside count as clear, which softens the edge. Further out the pixel
                // keeps the clear fill of the result.
                out[x] = mixed(mixed(pixelAt(left, top), pixelAt(left + 1, top), right),
                               mixed(pixelAt(left, top + 1), pixelAt(left + 1, top + 1), right), below);
            }
        }
    }
    return result;
}

void Bitmap::blend(const Bitmap& top, int x, int y) {
    const PixelRect area = box().intersection({x, y, top.width(), top.height()});
    // The overlap can have lines but no width, and the row pointers would then point outside the
    // bitmaps.
    for (int line = area.y; line < area.y + area.height && !area.empty(); ++line) {
        // With x at -3 the area starts at column 0, so reading starts at column 3 of `top`.
        const Pixel* from = top.row(line - y) + (area.x - x);
        Pixel* to = row(line) + area.x;
        // The sum can't overflow a channel: `from` adds at most its alpha, and the faded pixel at
        // most the rest up to 255.
        for (int i = 0; i < area.width; ++i)
            to[i] = from[i] + faded(to[i], kOpaque - alphaOf(from[i]));
    }
}

void Bitmap::mask(const Bitmap& mask, bool inverted) {
    // Flipping all eight bits turns an alpha a into 255 - a.
    const unsigned flip = inverted ? kOpaque : 0;
    // Pixels pair up by their place in memory, so both bitmaps must have the same size.
    std::ranges::transform(_pixels, mask._pixels, _pixels.begin(),
                           [flip](Pixel pixel, Pixel cover) { return faded(pixel, alphaOf(cover) ^ flip); });
}

// Opaque pixels would come out unchanged and are skipped. Running this twice darkens the others
// twice.
void Bitmap::premultiply() {
    for (Pixel& pixel : _pixels)
        if (alphaOf(pixel) != kOpaque)
            pixel = premultiplied(pixel);
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : _pixels)
        if (pixel != 0 && alphaOf(pixel) != kOpaque)
            pixel = unpremultiplied(pixel);
}

bool Bitmap::isOpaque() const {
    // Folding every pixel in vectorises; stopping at the first clear one doesn't, and took a millisecond a screen.
    Pixel all = ~Pixel{0};
    for (const Pixel pixel : _pixels)
        all &= pixel;
    // One missing alpha bit in a single pixel is enough to fail. A bitmap without pixels counts as
    // opaque.
    return alphaOf(all) == kOpaque;
}

} // namespace engine
