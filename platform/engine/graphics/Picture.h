// Something that can be drawn at any size: an image, a text, a gradient, a shape.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Bitmap;

/// Never changes, so what was rendered from it can be cached under its id.
class Picture {
public:
    Picture();
    virtual ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// Never used twice.
    std::uint64_t id() const { return _id; }

    /// The whole picture, stretched to that many pixels.
    virtual Bitmap render(int width, int height) const = 0;
    /// Opaque where the picture lets a clipping node's children show.
    virtual Bitmap renderStencil(int width, int height, float alphaThreshold) const;

private:
    std::uint64_t _id;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace engine
