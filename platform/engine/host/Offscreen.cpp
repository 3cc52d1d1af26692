/*
 * Paints the main loop's draw list through a software renderer into a surface that it owns, from
 * which a frame can be read back.
 */
#include "engine/host/Offscreen.h"

#include "engine/graphics/Painter.h"
#include "engine/host/MainLoop.h"
#include "engine/host/View.h"

namespace engine {

struct Offscreen::Impl {
    Impl(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_XRGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          painter(renderer.get(), [this] { return surface.get(); }) {}

    // The order matters: each member uses those above it, and they are destroyed in reverse.
    sdl::Surface surface;
    sdl::Renderer renderer;
    Painter painter;
};

Offscreen::Offscreen(int width, int height) : _impl(std::make_unique<Impl>(width, height)) {}

Offscreen::~Offscreen() = default;

bool Offscreen::draw() {
    const bool painted = _impl->painter.paint(mainLoop().record(), visibleSize());
    // SDL batches its drawing; this gets it into the surface.
    SDL_RenderFlush(_impl->renderer.get());
    return painted;
}

void Offscreen::invalidate() {
    _impl->painter.invalidate();
}

Image Offscreen::capture() {
    draw();
    return Image(_impl->painter.readPixels());
}

} // namespace engine
