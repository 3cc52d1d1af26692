// Records what a frame shows, as a list that can be compared with the last frame's before anything is painted.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Picture.h"

#include <vector>

namespace engine {

struct StencilMask;

struct DrawCommand {
    /// Null is a plain fill.
    PicturePtr picture;
    /// Maps the picture's unit square, y up, into the world.
    Transform placement;
    Color color;
    /// In world space.
    Rect clip;
    std::shared_ptr<const StencilMask> mask;
    float globalZ = 0;

    bool operator==(const DrawCommand& other) const;
};

using DrawList = std::vector<DrawCommand>;

struct StencilMask {
    DrawList stencil;
    float alphaThreshold = 1;
    bool inverted = false;
    /// That of an enclosing clipping node.
    std::shared_ptr<const StencilMask> outer;

    bool operator==(const StencilMask& other) const;
};

class Canvas {
public:
    /// What a node's drawing is subject to. Node::visit puts it back afterwards.
    struct State {
        Transform transform{};
        Rect clip{};
        std::shared_ptr<const StencilMask> mask{};
        /// The node's colour and opacity.
        Color tint{};
        /// What cascades from its ancestors.
        int inheritedOpacity = kOpaque;
        float globalZ = 0;
    };

    explicit Canvas(const Rect& visibleArea) { state.clip = visibleArea; }

    /// Boxes are in the space of the node being drawn; a negative extent mirrors.
    void draw(PicturePtr picture, const Rect& box, Color tint = color::kWhite);
    void fill(const Rect& box, Color color = color::kWhite) { draw(nullptr, box, color); }
    /// To the upright world box around `box`.
    void clipTo(const Rect& box);

    /// Back to front.
    DrawList finish();

    State state;

private:
    DrawList _commands;
};

} // namespace engine
