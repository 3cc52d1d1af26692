// Decodes picture files on a thread of its own, ahead of the frames that will draw them.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class Picture;

/// Main thread only, but for the decoding itself. What it decodes goes into the bitmap cache, unless the frame that
/// needs it comes first and decodes it there.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();

    /// `load` must be safe on another thread. Does nothing while the picture is on its way already.
    void start(const std::shared_ptr<const Picture>& picture, std::function<Bitmap()> load);
    /// The picture's bitmap if it has been decoded. Else null, and the decoder gives the picture up to the caller.
    std::optional<Bitmap> take(std::uint64_t pictureId);

private:
    struct Job;
    class Worker;

    void adopt(std::uint64_t pictureId);

    std::map<std::uint64_t, std::shared_ptr<Job>> _jobs;
    std::unique_ptr<Worker> _worker;
};

PictureDecoder& pictureDecoder();

} // namespace engine
