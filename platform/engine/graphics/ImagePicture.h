// The pictures that are made of a file's pixels.
#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Picture.h"

#include <functional>
#include <string>

namespace engine {

class ImagePicture : public Picture {
public:
    using Ptr = std::shared_ptr<const ImagePicture>;

    /// Null when the file is no picture. An asset is only decoded when it is drawn, and again after it was evicted.
    static Ptr ofFile(const std::string& path);
    /// Null when the bytes are no picture.
    static Ptr decode(std::string_view bytes);
    static Ptr ofFrame(Ptr sheet, const PixelRect& frame);

    explicit ImagePicture(BitmapPtr bitmap);
    ImagePicture(int width, int height, std::function<Bitmap()> load);

    /// Starts decoding a file ahead of its first frame, on a thread of its own, and keeps it decoded from then on. A
    /// frame starts its sheet's. Each call first collects what that thread has finished.
    static void prepare(const Ptr& picture);

    int width() const { return _width; }
    int height() const { return _height; }
    BitmapPtr pixels() const;

    Bitmap render(int width, int height) const override { return pixels()->resized(width, height); }

private:
    int _width;
    int _height;
    /// One of these two is set.
    BitmapPtr _bitmap;
    std::function<Bitmap()> _load;
    /// Of an asset, which another thread may decode ahead of the frames.
    std::string _file;
    /// What a frame is cut from.
    Ptr _sheet;
};

/// `source` stretched to `size` with its borders kept. Zero insets are a third of it each.
PicturePtr nineSlicePicture(ImagePicture::Ptr source, Insets insets, Size size);

} // namespace engine
