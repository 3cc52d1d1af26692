// A decoded picture file.
#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Bitmap;

/// Cheap to copy. The format is told from the content, never from a name.
class Image {
public:
    /// Nothing when the bytes are no PNG, JPEG, GIF, WebP or BMP picture, or an absurdly large one.
    static std::optional<Image> decode(std::string_view bytes);
    /// Of an asset's name or a full path.
    static std::optional<Image> load(std::string_view file);
    explicit Image(Bitmap bitmap);

    /// In pixels.
    int getWidth() const;
    int getHeight() const;
    /// Rows run from the top.
    Color getPixel(int x, int y) const;
    const std::shared_ptr<const Bitmap>& getBitmap() const { return _bitmap; }

    /// As JPEG when the path ends in ".jpg" or ".jpeg", otherwise as PNG.
    bool saveToFile(const std::string& path) const;

private:
    std::shared_ptr<const Bitmap> _bitmap;
};

} // namespace engine
