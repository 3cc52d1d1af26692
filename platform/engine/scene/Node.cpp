// A node's place, look and drawing.
#include "engine/scene/Node.h"

#include "engine/action/ActionManager.h"
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <numbers>

namespace engine {

Node* Node::create(Size size) {
    Node* node = make<Node>();
    node->setContentSize(size);
    return node;
}

Node::Node() = default;

Node::~Node() {
    actions().stop(this);
    unscheduleAll();
    // Children that others still hold would otherwise point to a dead parent.
    for (const Ref<Node>& child : _children)
        child->_parent = nullptr;
}

void Node::scaleToWidth(float width) {
    // The content size is unscaled, so repeated calls don't compound; the check avoids dividing by
    // zero.
    if (_size.width > 0)
        setScale(width / _size.width);
}

void Node::scaleToHeight(float height) {
    if (_size.height > 0)
        setScale(height / _size.height);
}

void Node::setContentSize(Size size) {
    if (std::exchange(_size, size) != size)
        onSizeChanged();
}

Rect Node::getBoundingBox() const {
    return getTransform().bounds({{}, _size});
}

Rect Node::getWorldBox() const {
    return getWorldTransform().bounds({{}, _size});
}

Transform Node::getTransform() const {
    Transform transform{{_scale.x, 0}, {0, _scale.y}};
    if (_rotation != 0) {
        const double angle = _rotation * std::numbers::pi / 180;
        transform.xAxis = Vec2(std::cos(angle), -std::sin(angle)) * _scale.x;
        transform.yAxis = Vec2(std::sin(angle), std::cos(angle)) * _scale.y;
    }
    const Vec2 pivot = _size.at(_anchor.x, _anchor.y);
    // Shifts the turned pivot onto the position. For size 100 by 50, a centred anchor, scale 2 and
    // position (10, 10), the pivot (50, 25) becomes (100, 50) and the offset (-90, -40); when the
    // anchor is ignored, the unscaled pivot is added back, giving (-40, -15).
    transform.offset = _position + ((_ignoresAnchor ? pivot : Vec2()) - transform.turn(pivot));
    return transform;
}

Transform Node::getWorldTransform() const {
    return _parent ? _parent->getWorldTransform() * getTransform() : getTransform();
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

void Node::setOpacity(int opacity) {
    _color = _color.withAlpha(std::clamp(opacity, 0, kOpaque));
}

void Node::visit(Canvas& canvas) {
    if (!_visible)
        return;
    Canvas::State outer = canvas.state;
    canvas.state.transform = outer.transform * getTransform();
    // Opacities multiply: 128 under an inherited 128 gives 128 * 128 / 255 = 64.
    canvas.state.tint = _color.withAlpha(_color.a * outer.inheritedOpacity / kOpaque);
    canvas.state.globalZ = _globalZ;
    // Without cascading, the children still get what the ancestors passed down, but not this
    // node's share.
    if (_cascadesOpacity)
        canvas.state.inheritedOpacity = canvas.state.tint.a;
    drawWithChildren(canvas);
    // Also drops a mask that drawWithChildren() set.
    canvas.state = std::move(outer);
}

void Node::drawWithChildren(Canvas& canvas) {
    // Relies on the children being sorted by z: the first loop stops at the first that isn't
    // negative.
    std::size_t next = 0;
    for (; next < _children.size() && _children[next]->_z < 0; ++next)
        _children[next]->visit(canvas);
    draw(canvas);
    for (; next < _children.size(); ++next)
        _children[next]->visit(canvas);
}

} // namespace engine
