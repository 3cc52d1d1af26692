// One picture's download through the engine's web client. Main thread only.
#pragma once

#include "sdk/web/URequest.h"

namespace engine {
struct HttpResponse;
}

namespace ulmek {

/// Destroying it cancels the download.
class ImageDownloader {
public:
    /// Gets null unless the status was 200. It may destroy the downloader.
    using Completion = std::function<void(SharedBytes)>;

    explicit ImageDownloader(std::string url = {}, Completion completion = {});
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    void start();
    /// The engine runs its requests side by side, so there is no queue to overtake.
    void startPriority() { start(); }
    /// The completion won't run.
    void cancel();

private:
    void onRequestComplete(const engine::HttpResponse& response);

    const std::string url;
    Completion _completion;
    /// The engine's callback reaches this object only while this is held.
    std::shared_ptr<ImageDownloader*> _pending;
};

} // namespace ulmek
