// Owning handles for SDL's objects. For the engine's own sources only.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <SDL.h>

namespace engine::sdl {

template <auto destroy>
struct Deleter {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, Deleter<destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Window = Handle<SDL_Window, SDL_DestroyWindow>;

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

inline int pitchOf(const Bitmap& bitmap) {
    return bitmap.width() * static_cast<int>(sizeof(Pixel));
}

/// A surface on the bitmap's own memory.
Surface surfaceOver(Bitmap& bitmap);
/// From any pixel format.
Bitmap toBitmap(SDL_Surface& surface);

} // namespace engine::sdl
