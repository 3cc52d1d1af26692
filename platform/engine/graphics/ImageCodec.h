// Reads picture files.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <optional>
#include <string_view>

namespace engine {

/// So many bytes of a PNG file tell its size.
inline constexpr std::size_t kPngHeaderBytes = 24;

/// The size that the bytes claim, if they begin like a PNG file.
std::optional<PixelRect> pngSize(std::string_view bytes);

std::optional<Bitmap> decodeBitmap(std::string_view bytes);

} // namespace engine
