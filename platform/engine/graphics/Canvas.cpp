/*
 * Records boxes as draw commands, each with its own copy of the state it was drawn under, so later
 * changes of the state don't reach back. finish() orders them and hands them over.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

// Compares by content too, so masks built apart can match; the pointer test spares the walk when
// they are shared.
bool sameMask(const std::shared_ptr<const StencilMask>& a, const std::shared_ptr<const StencilMask>& b) {
    return a == b || (a && b && *a == *b);
}

} // namespace

// globalZ is left out, since it only settles the order, which the list itself shows.
bool DrawCommand::operator==(const DrawCommand& other) const {
    return picture == other.picture && placement == other.placement && color == other.color && clip == other.clip &&
           sameMask(mask, other.mask);
}

bool StencilMask::operator==(const StencilMask& other) const {
    return stencil == other.stencil && alphaThreshold == other.alphaThreshold && inverted == other.inverted &&
           sameMask(outer, other.outer);
}

void Canvas::draw(PicturePtr picture, const Rect& box, Color tint) {
    /// Beyond this many points nothing is meant to be seen, and pixel arithmetic would overflow.
    constexpr float kLargest = 1e6f;
    const Color color = state.tint * tint;
    const Rect bounds = state.transform.bounds(box);
    // A box that is not a number fails these tests too.
    if (color.a > 0 && !bounds.size.empty() && bounds.size.width < kLargest && bounds.size.height < kLargest &&
        bounds.intersects(state.clip))
        _commands.push_back(
            {std::move(picture), state.transform * Transform::onto(box), color, state.clip, state.mask, state.globalZ});
}

void Canvas::clipTo(const Rect& box) {
    state.clip = state.clip.intersection(state.transform.bounds(box));
}

DrawList Canvas::finish() {
    // Stable, so that commands of equal globalZ stay in the order they were drawn.
    if (!std::ranges::is_sorted(_commands, {}, &DrawCommand::globalZ))
        std::ranges::stable_sort(_commands, {}, &DrawCommand::globalZ);
    return std::move(_commands);
}

} // namespace engine
