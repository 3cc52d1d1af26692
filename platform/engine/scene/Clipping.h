// Drawn shapes, and the node that shows its children only inside a stencil.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Polygons around the node's origin. As a stencil their whole area counts, however clear their fill.
class ShapeNode : public Node {
public:
    static ShapeNode* create();

    void addPolygon(const std::vector<Vec2>& points, Color fill, float borderWidth = 0, Color border = color::kClear);
    void addCircle(Vec2 center, float radius, Color fill);

protected:
    void draw(Canvas& canvas) override;

private:
    struct Shape {
        PicturePtr picture;
        Rect box;
    };

    std::vector<Shape> _shapes;
};

/// Of size zero. The stencil is placed in this node's space like a child, but is not drawn.
class ClippingNode : public Node {
public:
    /// Children show where the stencil's alpha is above the threshold. At 1 a picture's whole rectangle counts.
    static ClippingNode* create(Node* stencil = nullptr, float alphaThreshold = 1);

    void setStencil(Node* stencil) { _stencil = stencil; }
    Node* getStencil() const { return _stencil; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    void setInverted(bool inverted) { _inverted = inverted; }

protected:
    void drawWithChildren(Canvas& canvas) override;

private:
    Ref<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

} // namespace engine
