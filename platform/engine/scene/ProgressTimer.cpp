/*
 * Draws a sector or a bar cut from a sprite's picture. The sprite is held but not added as a
 * child: draw() asks it for picture, colour and opacity each time, while its size is copied once
 * at construction. The cut part is kept between draws, along with the picture and percentage it
 * was made for.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Shapes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;
/// A sector is cut anew in steps of this many percent, finer than the eye can tell on a ring.
constexpr float kSectorStep = 0.1f;

} // namespace

ProgressTimer* ProgressTimer::createRadial(Sprite* sprite) {
    return sprite ? make<ProgressTimer>(sprite, Type::Radial) : nullptr;
}

ProgressTimer* ProgressTimer::createBar(Sprite* sprite) {
    return sprite ? make<ProgressTimer>(sprite, Type::Bar) : nullptr;
}

ProgressTimer::ProgressTimer(Sprite* sprite, Type type)
    : _sprite(sprite), _type(type), _midpoint(type == Type::Radial ? anchor::kCenter : anchor::kLeft) {
    setAnchorPoint(anchor::kCenter);
    setContentSize(sprite->getContentSize());
}

// NaN ends up as 0 too, because the comparison is false for it.
void ProgressTimer::setPercentage(float percent) {
    _percent = percent > 0 ? std::min(percent, kFull) : 0;
}

void ProgressTimer::draw(Canvas& canvas) {
    PicturePtr picture = _sprite->getPicture();
    if (!picture || _percent == 0)
        return;
    const Rect box({}, getContentSize());
    const Color tint = _sprite->getColor().withAlpha(_sprite->getOpacity());
    // The clamp yields exactly kFull, so the comparison is reliable and a full timer needs no cut.
    if (_percent == kFull)
        return canvas.draw(picture, box, tint);

    // Sectors at 33.34 % and 33.32 % both round to 33.3 %, so the second reuses the first one's
    // cut.
    const float percent = _type == Type::Radial ? std::round(_percent / kSectorStep) * kSectorStep : _percent;
    if (picture != _source || percent != _partPercent) {
        _source = picture;
        _partPercent = percent;
        const float part = percent / kFull;
        // A rate of 0 keeps an axis whole, and 1 scales it by the part. At 25 %, with rate (1, 0)
        // and midpoint x 0.5, the width is 0.25 and the corner's x is 0.5 * 0.75 = 0.375, so the
        // bar grows both ways from the middle.
        const Size shown(std::lerp(1.0f, part, _changeRate.x), std::lerp(1.0f, part, _changeRate.y));
        const Vec2 corner(_midpoint.x * (1 - shown.width), _midpoint.y * (1 - shown.height));
        _part = _type == Type::Radial ? sectorOf(picture, _midpoint, part) : partOf(picture, {corner, shown});
    }
    canvas.draw(_part, box, tint);
}

} // namespace engine
