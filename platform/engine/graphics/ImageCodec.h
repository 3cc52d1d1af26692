// Reads picture files.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// So many bytes of a PNG file tell its size.
inline constexpr std::size_t kPngHeaderBytes = 24;

/// The size that the bytes claim, if they begin like a PNG file.
std::optional<PixelRect> pngSize(std::string_view bytes);

std::optional<Bitmap> decodeBitmap(std::string_view bytes);
/// Reads and decodes the file. It touches nothing of the program's, so another thread may call it too.
std::optional<Bitmap> decodeFile(const std::string& path);

} // namespace engine
