/*
 * Fetches one address through the engine's client and hands the body to the completion. The
 * engine's callback holds just a weak pointer to _pending. Cancelling, finishing or destroying the
 * downloader releases it, and a response that arrives later is dropped.
 */
#include "sdk/web/ImageDownloader.h"

#include "engine/net/HttpClient.h"
#include "sdk/device/DeviceHelper.h"

#include <utility>

namespace ulmek {

ImageDownloader::ImageDownloader(std::string url, Completion completion)
    : url(std::move(url)), _completion(std::move(completion)) {
    DeviceHelper::getInstance()->preventFileFromiCloudStorage();
}

void ImageDownloader::start() {
    // Without an address nothing is sent, and the completion isn't called.
    if (url.empty())
        return;
    // Starting again replaces the earlier pointer, so a response to the earlier request no longer
    // gets through.
    _pending = std::make_shared<ImageDownloader*>(this);
    engine::HttpClient::getInstance()->send({.url = url},
                                            [pending = std::weak_ptr(_pending)](const engine::HttpResponse& response) {
                                                if (const auto self = pending.lock())
                                                    (*self)->onRequestComplete(response);
                                            });
}

void ImageDownloader::cancel() {
    _pending.reset();
    _completion = nullptr;
}

void ImageDownloader::onRequestComplete(const engine::HttpResponse& response) {
    _pending.reset();
    const bool complete = response.succeeded && response.status == UResponse::kStatusOk;
    // Called through a local copy, because the completion may destroy this object and _completion
    // with it. No member may be touched after the call.
    if (const Completion completion = _completion)
        completion(complete ? toBytes(response.body) : nullptr);
}

} // namespace ulmek
