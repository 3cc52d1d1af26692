// Layers: plain, of one colour, and of a gradient.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// As large as the visible area. Its position is its bottom left corner, though it scales about its centre.
class Layer : public Node {
public:
    static Layer* create();
    Layer();

    /// Sets the anchor and makes it count for the position.
    void useAnchor(Vec2 anchor);
};

/// The colour's alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);
    explicit ColorLayer(Color color = color::kClear);

protected:
    void draw(Canvas& canvas) override;
};

/// Runs from `start` to `end` along `direction`. The layer's opacity multiplies the colours' alphas.
class GradientLayer : public Layer {
public:
    static GradientLayer* create(Color start, Color end, Vec2 direction = {0, -1});
    GradientLayer(Color start, Color end, Vec2 direction);

protected:
    void draw(Canvas& canvas) override;

private:
    Color _start;
    /// Null when both ends are alike.
    PicturePtr _gradient;
};

} // namespace engine
