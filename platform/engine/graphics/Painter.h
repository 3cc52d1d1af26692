// Paints recorded frames with an SDL renderer. For the engine's own sources only.
#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Footprint.h"
#include "engine/graphics/Sdl.h"

#include <functional>
#include <unordered_map>

namespace engine {

/// Asks no more of SDL than fills and one-to-one copies with plain alpha blending, which every renderer does alike.
class Painter {
public:
    /// The pixels that a software renderer draws on, which SDL gives no way to ask it for.
    using Target = std::function<SDL_Surface*()>;

    explicit Painter(SDL_Renderer* renderer, Target target = {});

    /// False when the frame equals the last one, and nothing was done.
    bool paint(DrawList commands, Size visible);
    /// Makes the next paint() paint everything.
    void invalidate() { _viewport = {}; }
    /// For when the renderer has lost its textures.
    void dropTextures();
    /// What has just been painted.
    Bitmap readPixels() const;

private:
    /// A picture, rendered to the very pixels that it covers.
    struct Patch {
        /// Premultiplied, for the target's pixels. When they can't be reached, it becomes a texture.
        Bitmap pixels;
        sdl::Texture texture;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    PixelRect changedArea(const DrawList& commands) const;
    void paintCommand(const DrawCommand& command, const PixelRect& area);
    void fill(const PixelRect& box, Color color);
    /// The software renderer's pixels, when they are laid out as a Bitmap's and can be reached. SDL's software blending
    /// works out each channel of each pixel on its own, which made full-screen shades and copies take milliseconds.
    SDL_Surface* reachableTarget() const;
    /// False when the target's pixels can't be reached.
    bool blendOnTarget(const PixelRect& box, Color color);
    /// Lays the part of the patch that falls on `shown`, tinted, over the target's pixels. False when they can't be
    /// reached.
    bool copyOnTarget(const Patch& patch, const PixelRect& box, const PixelRect& shown, Color color);
    static void makeTexture(SDL_Renderer* renderer, Patch& patch);
    std::uint64_t patchKey(const Picture& picture, const Footprint& footprint, const StencilMask* mask) const;
    Patch makePatch(const Picture& picture, const Footprint& footprint, const StencilMask* mask) const;
    void evictPatches();

    SDL_Renderer* _renderer;
    Target _target;
    /// The software renderer's output keeps its pixels between frames; a GPU's doesn't.
    bool _keepsPixels = false;
    Viewport _viewport;
    DrawList _painted;
    std::unordered_map<std::uint64_t, Patch> _patches;
    std::uint64_t _frame = 0;
};

} // namespace engine
