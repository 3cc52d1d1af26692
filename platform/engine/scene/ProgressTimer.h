// Shows a part of a sprite: a clock-like sector or a bar.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Anchored at its centre, of the sprite's size and colour, at 0 % at first. See act::progressTo.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Fills clockwise from twelve o'clock. Null for a null sprite.
    static ProgressTimer* createRadial(Sprite* sprite);
    /// Fills from the left. Null for a null sprite.
    static ProgressTimer* createBar(Sprite* sprite);
    ProgressTimer(Sprite* sprite, Type type);

    /// Clamped to 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const { return _percent; }
    /// The centre of the sector, or the point that the bar grows from, as fractions of the size.
    void setMidpoint(Vec2 midpoint) { _midpoint = midpoint; }
    /// 1 for each axis along which the bar grows.
    void setBarChangeRate(Vec2 rate) { _changeRate = rate; }
    Sprite* getSprite() const { return _sprite; }
    std::string getPictureName() const override { return _sprite->getPictureName(); }

protected:
    void draw(Canvas& canvas) override;

private:
    Ref<Sprite> _sprite;
    Type _type;
    float _percent = 0;
    Vec2 _midpoint;
    Vec2 _changeRate{1, 0};
    /// `_part` was cut from this picture at this percentage.
    PicturePtr _source;
    float _partPercent = 0;
    PicturePtr _part;
};

} // namespace engine
