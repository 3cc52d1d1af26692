/*
 * Moves pixels between bitmaps and SDL surfaces, letting a blit do the format conversion.
 */
#include "engine/graphics/Sdl.h"

namespace engine::sdl {

Surface surfaceOver(Bitmap& bitmap) {
    // SDL borrows this memory, so the bitmap must outlive the surface.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(),
                                                      SDL_BITSPERPIXEL(kPixelFormat), pitchOf(bitmap), kPixelFormat));
}

Bitmap toBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // Otherwise the blit could blend with the new bitmap instead of copying alpha.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, surfaceOver(bitmap).get(), nullptr);
    bitmap.premultiply();
    return bitmap;
}

} // namespace engine::sdl
