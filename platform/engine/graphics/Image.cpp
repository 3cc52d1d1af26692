/*
 * Wraps decoded pixels in an Image whose copies share one constant bitmap, so anything that needs
 * other pixels, as saving does, works on a copy.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Sdl.h"
#include "engine/storage/FileUtils.h"

#include <SDL_image.h>

namespace engine {

std::optional<Image> Image::decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = decodeBitmap(bytes);
    return bitmap ? std::optional(Image(std::move(*bitmap))) : std::nullopt;
}

std::optional<Image> Image::load(std::string_view file) {
    return decode(FileUtils::getInstance()->getStringFromFile(file));
}

Image::Image(Bitmap bitmap) : _bitmap(std::make_shared<Bitmap>(std::move(bitmap))) {}

int Image::getWidth() const {
    return _bitmap->width();
}

int Image::getHeight() const {
    return _bitmap->height();
}

Color Image::getPixel(int x, int y) const {
    // A pixel outside the picture is clear, which keeps the row from being read beyond its bounds.
    return _bitmap->box().intersection({x, y, 1, 1}).empty() ? color::kClear : toColor(_bitmap->row(y)[x]);
}

bool Image::saveToFile(const std::string& path) const {
    constexpr int kJpegQuality = 90;
    // unpremultiply() works in place, and other copies of the image share these pixels.
    Bitmap plain = *_bitmap;
    plain.unpremultiply();
    const sdl::Surface surface = sdl::surfaceOver(plain);
    if (path.ends_with(".jpg") || path.ends_with(".jpeg"))
        return surface && IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
