#include "desktop/plugins/RoundedBox.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Canvas.h"

#include <algorithm>

namespace desktop {
namespace {

using namespace engine;

/// White, so that the node's colour tints it.
class RoundedShape : public Picture {
public:
    /// `roundness` is the radius as a fraction of the height.
    explicit RoundedShape(float roundness) : _roundness(roundness) {}

    Bitmap render(int width, int height) const override {
        const float radius = std::max(_roundness * height, 1.0f);
        // How far a pixel's centre lies into the strip along an edge that the corners share.
        const auto depth = [radius](int pixel, int extent) {
            return std::max(radius - (std::min(pixel, extent - 1 - pixel) + 0.5f), 0.0f);
        };
        Bitmap bitmap(width, height, toPixel(color::kWhite));
        for (int y = 0; y < height; ++y) {
            if (depth(y, height) == 0)
                continue;
            for (int x = 0; x < width; ++x) {
                const float inside = radius - std::hypot(depth(x, width), depth(y, height)) + 0.5f;
                bitmap.row(y)[x] = faded(bitmap.row(y)[x], std::lround(std::clamp(inside, 0.0f, 1.0f) * kOpaque));
            }
        }
        return bitmap;
    }

private:
    const float _roundness;
};

} // namespace

RoundedBox::RoundedBox(Size size, float radius, Color color)
    : _shape(std::make_shared<RoundedShape>(radius / size.height)) {
    setContentSize(size);
    setAnchorPoint(anchor::kCenter);
    setColor(color);
}

void RoundedBox::draw(Canvas& canvas) {
    canvas.draw(_shape, Rect({}, getContentSize()));
}

} // namespace desktop
