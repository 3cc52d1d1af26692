// Where things fall on the output's pixels.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <functional>

namespace engine {

/// The visible area, as large as it fits in the middle of an output.
struct Viewport {
    Viewport() = default;
    Viewport(Size visible, int outputWidth, int outputHeight);
    bool operator==(const Viewport&) const = default;

    /// With each edge on the nearest pixel, so that boxes that touch leave no gap.
    PixelRect toPixels(const Rect& worldBox) const;

    PixelRect output;
    PixelRect area;
    /// From the world to pixels, whose y is down.
    Transform transform;
};

/// The pixels that a placed picture covers. It is snapped to them, so that one rendering serves wherever it moves.
class Footprint {
public:
    Footprint(const Transform& placement, const Viewport& viewport);

    const PixelRect& box() const { return _box; }
    /// Neither turned nor mirrored.
    bool isUpright() const;
    /// The same for all footprints that render() alike.
    std::uint64_t shapeHash() const;

    /// The pixels of box(). `source` renders the picture upright, at the size that it is asked for.
    Bitmap render(const std::function<Bitmap(int width, int height)>& source) const;
    /// The size that render() asks `source` for.
    PixelRect uprightSize() const;

private:
    /// Upright and unscaled: the picture is rendered straight to the box.
    bool isWholeBox() const;

    PixelRect _box;
    /// From the picture's unit square, y down, to the pixels of the box.
    Transform _shape;
};

std::uint64_t combineHash(std::uint64_t hash, std::uint64_t value);

} // namespace engine
