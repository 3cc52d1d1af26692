/*
 * Delivers pictures from memory, from disk or from the network, in that order. getImage answers a
 * hit before it returns; otherwise the callback joins an entry in _downloads, where requests for
 * the same key share one downloader. When that ends, onDownloadEnded stores the body,
 * SanitizeImage checks it and the waiting callbacks run in the order of their ids. Cancelling
 * takes a callback out of its entry.
 */
#include "sdk/web/ImageManager.h"

#include "engine/graphics/Image.h"
#include "log/Log.h"
#include "sdk/web/ImageDownloader.h"

namespace ulmek {

ImageManager::ImageManager()
    : DownloadCache({.tag = "IMG_MNGR",
                     .files = {"Could NOT read image file : %s", "Read image file : %s", "Wrote image file : %s"},
                     .rogueEntry = "Invalid disk cache entry detected! Rogue URL : %s",
                     .staleEntry = "Disk file was not fresh. Re-downloading :  %s"},
                    "imagecache.data") {}

// Defined here because destroying the entries of _downloads needs the complete ImageDownloader,
// which the header merely declares.
ImageManager::~ImageManager() = default;

int ImageManager::getImage(const std::string& url, Callback callback, std::uint32_t ttl, const std::string& query,
                           bool priority) {
    const std::string key = createUrl(url, query);
    if (key.empty() || !callback || !mayDownload())
        return kRefused;

    SharedBytes bytes;
    if (!isStoredInMemoryCache(key, bytes) && !isStoredInDiskCache(key, bytes))
        return downloadRequest(key, std::move(callback), expiryIn(ttl), priority);
    // Cached bytes are checked as well, as a file may be damaged or may have been stored
    // unchecked. If they fail, the callback gets an empty body and no new download starts.
    SanitizeImage(key, bytes);
    callback(bytes.get());
    return kServedFromCache;
}

int ImageManager::downloadRequest(const std::string& url, Callback callback, Expiry expiry, bool priority) {
    static int lastId = 0;
    // Counting from 1 keeps the ids apart from kServedFromCache, which is 0, and kRefused, which
    // is -1.
    const int requestId = ++lastId;
    downloadImage(url, std::move(callback), requestId, expiry, priority);
    return requestId;
}

void ImageManager::downloadImage(const std::string& url, Callback callback, int requestId, Expiry expiry,
                                 bool priority) {
    Download& download = _downloads[url];
    download.callbacks[requestId] = std::move(callback);
    // A running download serves this request too. It keeps the expiry and the priority of the
    // request that started it, so those given here have no effect.
    if (download.downloader)
        return;

    // Capturing this is sound because the manager owns the downloader through _downloads, and
    // destroying a downloader cancels its completion.
    download.downloader = std::make_unique<ImageDownloader>(
        url, [this, url, expiry](SharedBytes bytes) { onDownloadEnded(url, expiry, std::move(bytes)); });
    if (priority)
        download.downloader->startPriority();
    else
        download.downloader->start();
}

void ImageManager::onDownloadEnded(const std::string& key, Expiry expiry, SharedBytes bytes) {
    // Off the table before the callbacks, so that one which asks again gets a download of its own.
    const auto download = _downloads.extract(key);
    if (bytes && !bytes->empty()) {
        // Stored before the check; SanitizeImage takes a body that can't be decoded out of the
        // caches again.
        storeInMemoryCache(key, expiry, bytes);
        storeInDiskCache(URequest(key, nullptr), expiry, *bytes);
    }
    SanitizeImage(key, bytes);
    // The entry has left the table, so a callback may request or cancel without disturbing this
    // loop. Cancelling from within one doesn't stop those still to run.
    for (const auto& [requestId, callback] : download.mapped().callbacks)
        callback(bytes.get());
}

void ImageManager::SanitizeImage(const std::string& key, SharedBytes& bytes) {
    // In the background nothing is decoded and the bytes pass unchecked; getImage checks them when
    // it next finds them in a cache.
    if (isInBackground() || !bytes || engine::Image::decode(asText(*bytes)))
        return;
    bytes = toBytes({});
    deleteFileWithUrl(key);
    Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, "Corrupted File");
}

void ImageManager::cancelRequest(int requestId) {
    // When nothing is running, kEveryRequest goes on to the search below, matches no id and is
    // logged as unknown.
    if (requestId == kEveryRequest && !_downloads.empty()) {
        _downloads.clear();
        return;
    }
    for (auto download = _downloads.begin(); download != _downloads.end(); ++download) {
        std::map<int, Callback>& callbacks = download->second.callbacks;
        if (callbacks.erase(requestId) == 0)
            continue;
        // Other callers keep the download going. When the last one leaves, erasing the entry
        // destroys the downloader and so cancels it. The loop must end here, since the iterator is
        // no longer valid.
        if (callbacks.empty())
            _downloads.erase(download);
        return;
    }
    logUnknownRequest("ImageManager::cancelRequest", requestId);
}

} // namespace ulmek
