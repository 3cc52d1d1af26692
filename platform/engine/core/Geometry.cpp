/*
 * Works out how rectangles overlap and join, and how an affine transform boxes and undoes a
 * mapping.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Disjoint ranges give a negative length, clamped to zero: 0 to 10 against 20 to 30 gives 10 -
    // 20 = -10.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

// An empty rectangle still counts here: its origin stretches the result.
Rect Rect::united(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Only negative parts move the corner: an across.x of -10 starts the box 10 further left and
    // makes it 10 wider.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The offset is turned by the axes already inverted, so that the old offset maps back to zero.
    result.offset = -result.turn(offset);
    return result;
}

} // namespace engine
