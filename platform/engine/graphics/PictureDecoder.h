// Decodes picture files on a thread of its own, ahead of the frames that will draw them.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Picture;

/// Main thread only. Its thread turns a file into a bitmap and touches nothing else; what it has finished waits here
/// until the main thread collects it, so that it never lands between two steps of the game that don't expect it.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();

    /// Starts decoding the picture's file. Does nothing while it is on its way already.
    void start(const std::shared_ptr<const Picture>& picture, std::string path);
    /// The picture's bitmap if the thread has finished it. Else null, and the decoder gives the picture up to the
    /// caller, which decodes the same file alike.
    std::optional<Bitmap> take(std::uint64_t pictureId);
    /// Puts what the thread has finished into the bitmap cache, and forgets the pictures that have gone meanwhile.
    void adoptFinished();
    /// Whether some picture that was started hasn't been collected yet.
    bool hasPending() const { return !_pending.empty(); }
    /// Until the thread has finished every picture that it was given: for tests, whose frames then never race it.
    void waitUntilFinished() const;

private:
    struct Job;
    class Worker;
    struct Pending {
        std::weak_ptr<const Picture> picture;
        std::shared_ptr<Job> job;
    };

    std::map<std::uint64_t, Pending> _pending;
    std::unique_ptr<Worker> _worker;
};

PictureDecoder& pictureDecoder();

} // namespace engine
