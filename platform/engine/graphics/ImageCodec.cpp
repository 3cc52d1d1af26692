#include "engine/graphics/ImageCodec.h"

#include "base/Files.h"
#include "engine/graphics/Sdl.h"

#include <SDL_image.h>

#include <limits>

namespace engine {
namespace {

/// A downloaded file of a few kilobytes can claim gigabytes of pixels.
constexpr int kLongestSide = 8192;

int bigEndian(std::string_view bytes) {
    std::int64_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

std::optional<PixelRect> jpegSize(std::string_view bytes) {
    constexpr std::string_view kFrameMarkers = "\xC0\xC1\xC2\xC3\xC5\xC6\xC7\xC9\xCA\xCB\xCD\xCE\xCF";
    constexpr std::size_t kFrameHeaderBytes = 9;
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    // Each segment is 0xFF, its marker and its length; a frame's goes on with the precision, the height and the width.
    for (std::size_t at = 2; at + kFrameHeaderBytes <= bytes.size(); at += 2 + bigEndian(bytes.substr(at + 2, 2)))
        if (kFrameMarkers.find(bytes[at + 1]) != std::string_view::npos)
            return PixelRect{0, 0, bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
    return std::nullopt;
}

bool isTooLarge(const std::optional<PixelRect>& size) {
    return size && std::max(size->width, size->height) > kLongestSide;
}

} // namespace

std::optional<PixelRect> pngSize(std::string_view bytes) {
    if (bytes.size() < kPngHeaderBytes || !bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return std::nullopt;
    return PixelRect{0, 0, bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

std::optional<Bitmap> decodeBitmap(std::string_view bytes) {
    if (bytes.empty() || isTooLarge(pngSize(bytes)) || isTooLarge(jpegSize(bytes)))
        return std::nullopt;
    const sdl::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    SDL_RWops* file = stream.get();
    // The library knows many more formats, which pictures from the web have no business using.
    if (!file || !(IMG_isPNG(file) || IMG_isJPG(file) || IMG_isGIF(file) || IMG_isWEBP(file) || IMG_isBMP(file)))
        return std::nullopt;
    const sdl::Surface surface(IMG_Load_RW(file, SDL_FALSE));
    if (!surface || isTooLarge(PixelRect{0, 0, surface->w, surface->h}))
        return std::nullopt;
    return sdl::toBitmap(*surface);
}

std::optional<Bitmap> decodeFile(const std::string& path) {
    return decodeBitmap(base::readFile(path).value_or(""));
}

} // namespace engine
