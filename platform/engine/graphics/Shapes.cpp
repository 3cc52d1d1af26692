/*
 * Computes pictures from formulas at whatever pixel size is asked for, so nothing is drawn until
 * render() runs. Gradients, sectors and parts are functions held by a ComputedPicture; polygons
 * keep their points and are scan-filled on a finer bitmap that is then averaged down. Sectors and
 * parts first render the whole picture that they hold, then fade its pixels by their distance from
 * the cut. Geometry has y up while bitmap rows run down, so y is flipped on the way to the rows.
 */
#include "engine/graphics/Shapes.h"

#include "engine/graphics/BitmapCache.h"

#include <algorithm>
#include <numbers>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Render = std::function<Bitmap(int width, int height)>;

class ComputedPicture : public Picture {
public:
    // The function must give the same bitmap for the same size, because results may be cached
    // under the picture's id.
    explicit ComputedPicture(Render render) : _render(std::move(render)) {}
    Bitmap render(int width, int height) const override { return _render(width, height); }

private:
    Render _render;
};

PicturePtr computed(Render render) {
    return std::make_shared<ComputedPicture>(std::move(render));
}

unsigned toCoverage(float part) {
    return static_cast<unsigned>(std::lround(std::clamp(part, 0.0f, 1.0f) * kOpaque));
}

/// Fills a polygon given in pixels, by the non-zero winding rule.
void fillPolygon(Bitmap& bitmap, const std::vector<Vec2>& points, Pixel pixel) {
    // Needs at least one point. Rows count downwards, so the smallest y is the highest point.
    const auto [highest, lowest] = std::ranges::minmax(points, {}, &Vec2::y);
    // Rounding fills the pixels whose centres lie between two crossings: a span from 2.4 starts at
    // pixel 2, one from 2.6 at pixel 3.
    const auto column = [&](float x) { return std::clamp(static_cast<int>(std::lround(x)), 0, bitmap.width()); };
    std::vector<std::pair<float, int>> crossings;
    for (int y = std::max(static_cast<int>(highest.y), 0); y < bitmap.height() && y < lowest.y; ++y) {
        const float level = y + 0.5f;
        crossings.clear();
        Vec2 from = points.back();
        for (const Vec2 to : points) {
            // An end exactly on the level counts as above it, so an outline passing through a
            // vertex there crosses once. Horizontal edges fail the test, which keeps the division
            // from a zero divisor.
            if ((from.y <= level) != (to.y <= level))
                crossings.emplace_back(std::lerp(from.x, to.x, (level - from.y) / (to.y - from.y)),
                                       to.y > from.y ? 1 : -1);
            from = to;
        }
        std::ranges::sort(crossings);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].second;
            // Two overlapping loops of the same direction give windings 1, 2, 1, 0, so their
            // overlap stays filled.
            if (winding != 0)
                std::fill(bitmap.row(y) + column(crossings[i].first), bitmap.row(y) + column(crossings[i + 1].first),
                          pixel);
        }
    }
}

class PolygonPicture : public Picture {
public:
    PolygonPicture(Polygon polygon, const Rect& box) : _polygon(std::move(polygon)), _box(box) {}

    Bitmap render(int width, int height) const override { return paint(width, height, _polygon.fill, _polygon.border); }

    Bitmap renderStencil(int width, int height, float) const override {
        // All white, so translucent colours clip as fully as opaque ones and the threshold has no
        // say.
        return paint(width, height, color::kWhite, color::kWhite);
    }

private:
    /// Painting at a finer grain and averaging leaves smooth edges.
    static constexpr int kGrain = 4;

    Bitmap paint(int width, int height, Color fill, Color border) const {
        Bitmap fine(width * kGrain, height * kGrain);
        // Takes the box to the unit square first, then stretches that with a negative height, so
        // the bottom of the box lands on the last row.
        const Transform toPixels =
            Transform::onto({0, fine.height(), fine.width(), -fine.height()}) * Transform::onto(_box).inverse();
        const auto fillShape = [&](std::vector<Vec2> points, Color color) {
            for (Vec2& point : points)
                point = toPixels.apply(point);
            fillPolygon(fine, points, toPixel(color));
        };

        // Filling overwrites rather than blends, so the border has to come second, and its
        // overlapping corners don't add up when it is translucent.
        fillShape(_polygon.points, fill);
        Vec2 from = _polygon.points.back();
        for (const Vec2 to : _polygon.points) {
            if (_polygon.borderWidth > 0 && from != to) {
                // Each edge becomes a rectangle lengthened by half the border at both ends, which
                // closes square corners. From (0, 0) to (10, 0) with width 2, it spans x from -1
                // to 11 and y from -1 to 1.
                const Vec2 along = (to - from) * (_polygon.borderWidth / 2 / from.distance(to));
                const Vec2 aside(-along.y, along.x);
                fillShape({from - along + aside, to + along + aside, to + along - aside, from - along - aside}, border);
            }
            from = to;
        }
        return fine.resized(width, height);
    }

    Polygon _polygon;
    Rect _box;
};

/// `whole`, with each pixel faded to what `coverage` says of its centre, given in pixels with y up.
template <class Coverage>
Bitmap cutOut(const Picture& whole, int width, int height, const Coverage& coverage) {
    Bitmap bitmap = whole.render(width, height);
    for (int y = 0; y < height; ++y) {
        Pixel* row = bitmap.row(y);
        for (int x = 0; x < width; ++x)
            if (row[x] != 0)
                row[x] = faded(row[x], toCoverage(coverage(x + 0.5f, height - y - 0.5f)));
    }
    return bitmap;
}

} // namespace

const PicturePtr& solidPicture() {
    static const PicturePtr solid =
        computed([](int width, int height) { return Bitmap(width, height, toPixel(color::kWhite)); });
    return solid;
}

PicturePtr gradientPicture(Color start, Color end, Vec2 direction) {
    const float span = std::abs(direction.x) + std::abs(direction.y);
    // Dividing by the sum of both parts makes the gradient run exactly from corner to corner:
    // direction (1, 1) gives slopes of 0.5, so 0 at the bottom left and 1 at the top right.
    // Without a direction, every pixel gets the even mix.
    const Vec2 slope = span > 0 ? direction / span : Vec2();
    return computed([=, from = toPixel(start), to = toPixel(end)](int width, int height) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            const float rowPart = 0.5f + slope.y * (0.5f - (y + 0.5f) / height);
            Pixel* row = bitmap.row(y);
            for (int x = 0; x < width; ++x) {
                const unsigned part = toCoverage(rowPart + slope.x * ((x + 0.5f) / width - 0.5f));
                // The shift adds 1 from 128 up: 127 stays 127, while 255 becomes 256.
                row[x] = mixed(from, to, part + (part >> 7));
            }
        }
        return bitmap;
    });
}

PicturePtr polygonPicture(Polygon polygon, const Rect& box) {
    return std::make_shared<PolygonPicture>(std::move(polygon), box);
}

PicturePtr sectorOf(PicturePtr whole, Vec2 center, float part) {
    const float angle = 2 * std::numbers::pi_v<float> * part;
    return computed([=, sine = std::sin(angle), cosine = std::cos(angle)](int width, int height) {
        return cutOut(*whole, width, height, [&](float x, float y) {
            x -= center.x * width;
            y -= center.y * height;
            // The distances, in pixels, past the first hand and short of the second.
            const float past = x;
            // At a quarter turn the sine is 1 and the cosine 0, so this is y, and the sector is
            // where both x and y are positive. Beyond half a turn, being on the right side of
            // either hand is enough, hence the maximum.
            const float before = y * sine - x * cosine;
            return 0.5f + (part <= 0.5f ? std::min(past, before) : std::max(past, before));
        });
    });
}

PicturePtr partOf(PicturePtr whole, const Rect& part) {
    return computed([=](int width, int height) {
        const Rect box = Transform::onto({0, 0, width, height}).bounds(part);
        return cutOut(*whole, width, height, [&](float x, float y) {
            // The distance to the nearest side, plus a half, approximates the covered share of a
            // pixel. With a left side at 2.25, the pixel centred on 2.5 gets 0.75; with one at 2,
            // it gets all and its left neighbour nothing.
            return 0.5f + std::min({x - box.minX(), box.maxX() - x, y - box.minY(), box.maxY() - y});
        });
    });
}

} // namespace engine
