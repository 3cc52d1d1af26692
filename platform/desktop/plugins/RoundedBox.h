// A rectangle of one colour with round corners. It needs no picture file.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace desktop {

/// Anchored at its centre.
class RoundedBox : public engine::Node {
public:
    RoundedBox(engine::Size size, float radius, engine::Color color);

protected:
    void draw(engine::Canvas& canvas) override;

private:
    engine::PicturePtr _shape;
};

} // namespace desktop
