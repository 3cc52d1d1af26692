/*
 * Numbers each picture, has the cache forget a picture that dies, and cuts clipping masks out of
 * rendered alpha.
 */
#include "engine/graphics/Picture.h"

#include "engine/graphics/BitmapCache.h"

#include <algorithm>

namespace engine {

Picture::Picture() {
    static std::uint64_t lastId = 0;
    _id = ++lastId;
}

Picture::~Picture() {
    bitmapCache().forget(_id);
}

Bitmap Picture::renderStencil(int width, int height, float alphaThreshold) const {
    const Pixel inside = toPixel(color::kWhite);
    // No alpha exceeds full opacity, so cutting here would leave nothing; the whole rectangle
    // shows instead.
    if (alphaThreshold >= 1)
        return {width, height, inside};
    // Cutting at a finer grain and averaging leaves a smooth edge.
    constexpr int kGrain = 3;
    Bitmap fine = render(width * kGrain, height * kGrain);
    // The comparison below is strict, so even at threshold 0 fully transparent pixels stay
    // outside.
    const int limit = static_cast<int>(alphaThreshold * kOpaque);
    std::transform(fine.row(0), fine.row(fine.height()), fine.row(0),
                   [&](Pixel pixel) { return alphaOf(pixel) > limit ? inside : 0; });
    return fine.resized(width, height);
}

} // namespace engine
