/*
 * Shapes become pictures when added and are replayed at each draw. Clipping records the stencil on
 * its own canvas and sets the result as a mask, which holds for the children until Node::visit()
 * restores the outer state.
 */
#include "engine/scene/Clipping.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Shapes.h"

#include <numbers>

namespace engine {

ShapeNode* ShapeNode::create() {
    return make<ShapeNode>();
}

void ShapeNode::addPolygon(const std::vector<Vec2>& points, Color fill, float borderWidth, Color border) {
    if (points.empty())
        return;
    // Each point adds a square as wide as the border: at width 4, the point (10, 10) covers 8 to
    // 12 on both axes.
    Rect box(points.front(), {});
    for (const Vec2 point : points)
        box = box.united({point.x - borderWidth / 2, point.y - borderWidth / 2, borderWidth, borderWidth});
    _shapes.push_back({polygonPicture({points, fill, borderWidth, border}, box), box});
}

void ShapeNode::addCircle(Vec2 center, float radius, Color fill) {
    constexpr int kCorners = 96;
    std::vector<Vec2> points;
    for (int corner = 0; corner < kCorners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / kCorners;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    addPolygon(points, fill);
}

void ShapeNode::draw(Canvas& canvas) {
    for (const Shape& shape : _shapes)
        canvas.draw(shape.picture, shape.box);
}

ClippingNode* ClippingNode::create(Node* stencil, float alphaThreshold) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    node->setAlphaThreshold(alphaThreshold);
    return node;
}

void ClippingNode::drawWithChildren(Canvas& canvas) {
    if (_stencil) {
        Canvas stencil(canvas.state.clip);
        // The transform is already this node's, which places the stencil like a child.
        stencil.state.transform = canvas.state.transform;
        _stencil->visit(stencil);
        // The mask set further out goes in too, so nested clips keep it.
        canvas.state.mask =
            std::make_shared<StencilMask>(StencilMask{stencil.finish(), _alphaThreshold, _inverted, canvas.state.mask});
    }
    Node::drawWithChildren(canvas);
}

} // namespace engine
