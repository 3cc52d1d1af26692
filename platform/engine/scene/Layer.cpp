/*
 * Makes nodes of the visible size; the coloured ones draw one rectangle over their content size.
 * The solid one relies on the tint that Node::visit() sets, while the gradient one passes a colour
 * itself.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Shapes.h"
#include "engine/host/View.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    // Read once: the layer doesn't follow later changes of the visible area.
    setContentSize(visibleSize());
    setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorForPosition(true);
}

void Layer::useAnchor(Vec2 anchor) {
    setAnchorPoint(anchor);
    setIgnoreAnchorForPosition(false);
}

ColorLayer* ColorLayer::create(Color color) {
    return make<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    Node::setColor(color);
    // Node::setColor() keeps the old alpha, so the opacity needs its own call.
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fill({{}, getContentSize()});
}

GradientLayer* GradientLayer::create(Color start, Color end, Vec2 direction) {
    return make<GradientLayer>(start, end, direction);
}

GradientLayer::GradientLayer(Color start, Color end, Vec2 direction)
    : _start(start), _gradient(start == end ? nullptr : gradientPicture(start, end, direction)) {}

void GradientLayer::draw(Canvas& canvas) {
    // Equal ends have no picture, so the start colour stands in for white.
    canvas.draw(_gradient, {{}, getContentSize()}, _gradient ? color::kWhite : _start);
}

} // namespace engine
