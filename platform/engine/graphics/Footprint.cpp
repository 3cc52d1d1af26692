#include "engine/graphics/Footprint.h"

#include <algorithm>

namespace engine {
namespace {

/// A turned picture's corners are placed to this fraction of a pixel.
constexpr float kGrid = 8;
/// Of a picture with a longer side or more pixels, only the part in sight is rendered, from at most that many pixels.
constexpr int kLongestSide = 4096;
constexpr double kMostPixels = 12e6;

constexpr Transform kFlipY{{1, 0}, {0, -1}, {0, 1}};
constexpr Rect kUnitSquare{0, 0, 1, 1};

/// Halves go up, also when float arithmetic left them a hair short, so a box on a half pixel doesn't flicker.
int nearest(float value) {
    constexpr float kHair = 1.0f / 64;
    return static_cast<int>(std::floor(value + 0.5f + kHair));
}

Vec2 onGrid(Vec2 vector) {
    return Vec2(std::round(vector.x * kGrid), std::round(vector.y * kGrid)) / kGrid;
}

/// At least a pixel long, so that a hairline doesn't vanish.
float wholePixels(float length) {
    return length == 0 ? 0 : std::copysign(std::max(std::round(std::abs(length)), 1.0f), length);
}

} // namespace

std::uint64_t combineHash(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
    hash = (hash + value + 1) * kOddMultiplier;
    return (hash ^ hash >> 32) * kOddMultiplier;
}

Viewport::Viewport(Size visible, int outputWidth, int outputHeight) : output{0, 0, outputWidth, outputHeight} {
    const float scale = std::min(outputWidth / visible.width, outputHeight / visible.height);
    area.width = nearest(visible.width * scale);
    area.height = nearest(visible.height * scale);
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    transform = {{area.width / visible.width, 0}, {0, -area.height / visible.height}, {area.x, area.y + area.height}};
}

PixelRect Viewport::toPixels(const Rect& worldBox) const {
    const Rect box = transform.bounds(worldBox);
    const int left = nearest(box.minX());
    const int top = nearest(box.minY());
    return {left, top, nearest(box.maxX()) - left, nearest(box.maxY()) - top};
}

Footprint::Footprint(const Transform& placement, const Viewport& viewport) {
    const Transform exact = viewport.transform * placement * kFlipY;
    _shape = {onGrid(exact.xAxis), onGrid(exact.yAxis)};
    const bool alongAxes = (_shape.xAxis.y == 0 && _shape.yAxis.x == 0) || (_shape.xAxis.x == 0 && _shape.yAxis.y == 0);
    if (alongAxes)
        for (Vec2* axis : {&_shape.xAxis, &_shape.yAxis})
            *axis = {wholePixels(axis->x), wholePixels(axis->y)};

    const Size extent = _shape.bounds(kUnitSquare).size;
    // A turned picture gets room for its soft edge, and an even size, so that its centre holds still as it turns.
    const auto side = [&](float length) {
        return static_cast<int>(alongAxes ? length : 2 * std::ceil(length / 2) + 2);
    };
    const Size size(side(extent.width), side(extent.height));
    const Vec2 corner = exact.apply(anchor::kCenter) - size.center();
    _box = {nearest(corner.x), nearest(corner.y), side(extent.width), side(extent.height)};
    _shape.offset = size.center() - _shape.turn(anchor::kCenter);

    if (std::max(_box.width, _box.height) > kLongestSide || size.width * size.height > kMostPixels) {
        const PixelRect inSight = _box.intersection(viewport.area);
        _shape.offset -= Vec2(inSight.x - _box.x, inSight.y - _box.y);
        _box = inSight;
    }
}

bool Footprint::isWholeBox() const {
    return _shape == Transform::onto({0, 0, _box.width, _box.height});
}

PixelRect Footprint::uprightSize() const {
    if (isWholeBox())
        return {0, 0, _box.width, _box.height};
    Size size(_shape.xAxis.length(), _shape.yAxis.length());
    size = size * static_cast<float>(std::min(1.0, std::sqrt(kMostPixels / (size.width * size.height))));
    return {0, 0, std::max(nearest(size.width), 1), std::max(nearest(size.height), 1)};
}

bool Footprint::isUpright() const {
    return _shape.xAxis.y == 0 && _shape.yAxis.x == 0 && _shape.xAxis.x > 0 && _shape.yAxis.y > 0;
}

std::uint64_t Footprint::shapeHash() const {
    std::uint64_t hash = combineHash(combineHash(0, _box.width), _box.height);
    for (const Vec2 vector : {_shape.xAxis, _shape.yAxis, _shape.offset})
        for (const float value : {vector.x, vector.y})
            hash = combineHash(hash, static_cast<std::int64_t>(value * kGrid * 2));
    return hash;
}

Bitmap Footprint::render(const std::function<Bitmap(int, int)>& source) const {
    const PixelRect size = uprightSize();
    if (isWholeBox())
        return source(size.width, size.height);
    const Bitmap upright = source(size.width, size.height);
    const Transform toSource = Transform::onto({0, 0, upright.width(), upright.height()}) * _shape.inverse();
    return upright.transformed(toSource, _box.width, _box.height);
}

} // namespace engine
