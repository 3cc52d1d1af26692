// The property list that describes a sprite sheet.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SheetFile {
    /// Beside the list.
    std::string pictureFile;
    std::map<std::string, PixelRect> frames;
};

/// Reads frames/<name>/frame, written "{{x,y},{w,h}}", and metadata/textureFileName.
std::optional<SheetFile> parseSheetFile(std::string_view xml);

} // namespace engine
