// The pictures that are computed: gradients, polygons, and parts of other pictures.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Picture.h"

#include <vector>

namespace engine {

struct Polygon {
    std::vector<Vec2> points;
    Color fill;
    float borderWidth = 0;
    Color border;
};

/// Plain white.
const PicturePtr& solidPicture();
PicturePtr gradientPicture(Color start, Color end, Vec2 direction);
/// What of the polygon lies in `box`. It may cross itself: whatever it winds around is inside.
PicturePtr polygonPicture(Polygon polygon, const Rect& box);

// These two keep the whole's size and clear the rest. Places are fractions of that size.

/// That part of a full turn, clockwise from twelve o'clock.
PicturePtr sectorOf(PicturePtr whole, Vec2 center, float part);
PicturePtr partOf(PicturePtr whole, const Rect& part);

} // namespace engine
