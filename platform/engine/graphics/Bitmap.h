// Pixels in memory, and the resampling that makes them look smooth at any size and angle.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// 0xAARRGGBB, the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

/// Whole pixels, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const;
    PixelRect united(const PixelRect& other) const;
};

Pixel toPixel(Color color);
Color toColor(Pixel pixel);

constexpr int alphaOf(Pixel pixel) {
    return static_cast<int>(pixel >> 24);
}

/// `part` is 0 to 256. Two channels are weighed with each multiplication.
constexpr Pixel mixed(Pixel from, Pixel to, unsigned part) {
    constexpr Pixel kEven = 0x00FF00FF;
    const unsigned rest = 256 - part;
    return (((from & kEven) * rest + (to & kEven) * part) >> 8 & kEven) |
           (((from >> 8 & kEven) * rest + (to >> 8 & kEven) * part) & ~kEven);
}

/// `coverage` is 0 to 255.
constexpr Pixel faded(Pixel pixel, unsigned coverage) {
    return mixed(0, pixel, coverage + (coverage >> 7));
}

/// Rows run from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    PixelRect box() const { return {0, 0, _width, _height}; }
    std::size_t byteCount() const { return _pixels.size() * sizeof(Pixel); }
    Pixel* row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
    const Pixel* row(int y) const { return _pixels.data() + static_cast<std::size_t>(y) * _width; }

    /// A part, at another size: averaged by area where it shrinks, interpolated where it grows.
    Bitmap resized(const PixelRect& part, int width, int height) const;
    Bitmap resized(int width, int height) const { return resized(box(), width, height); }
    /// A new bitmap, each of whose pixels `toSource` maps into this one. Outside this one it is clear.
    Bitmap transformed(const Transform& toSource, int width, int height) const;
    /// Lays `top` over this bitmap, with its top left corner at (x, y).
    void blend(const Bitmap& top, int x, int y);
    /// Keeps each pixel as far as the same pixel of `mask` is opaque or, when inverted, clear.
    void mask(const Bitmap& mask, bool inverted);

    /// From and to the plain alpha that files and SDL use.
    void premultiply();
    void unpremultiply();
    bool isOpaque() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

} // namespace engine
