// A colour with 8 bits a channel.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kOpaque = 255;

// Starts as opaque white, which as a tint changes nothing.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    constexpr Color() = default;
    // Takes ints so that computed values need no casts. Each must lie within 0 to 255, as only the
    // low 8 bits are kept: 256 would become 0.
    constexpr Color(int red, int green, int blue, int alpha = kOpaque) : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    /// This colour seen through `tint`.
    constexpr Color operator*(Color tint) const {
        // The products are computed as ints and can't overflow 8 bits. Fractions are cut off: 200
        // seen through 128 is 100.
        return {r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255};
    }
};

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kClear{0, 0, 0, 0};
} // namespace color

} // namespace engine
