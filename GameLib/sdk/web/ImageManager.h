// A download cache for pictures alone, which checks that what it delivers can be decoded. Main thread only.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/web/DownloadCache.h"

namespace ulmek {

class ImageDownloader;

class ImageManager : public DownloadCache, public Singleton<ImageManager> {
public:
    /// Gets null when the download failed, and no bytes when they were no picture.
    using Callback = std::function<void(const Bytes*)>;

    ImageManager();
    ~ImageManager();

    /// Returns the request's id, kServedFromCache (the callback has run) or kRefused. The query is sent too.
    int getImage(const std::string& url, Callback callback, std::uint32_t ttl = URequest::kDefaultTtl,
                 const std::string& query = {}, bool priority = false);
    std::string getFilePathFromUrl(const std::string& url) const { return getCompleteFileName(url); }

    void cancelRequest(int requestId);
    void cancelAll() { cancelRequest(kEveryRequest); }

private:
    static constexpr int kEveryRequest = -1;

    struct Download {
        std::map<int, Callback> callbacks;
        std::unique_ptr<ImageDownloader> downloader;
    };

    int downloadRequest(const std::string& url, Callback callback, Expiry expiry, bool priority);
    void downloadImage(const std::string& url, Callback callback, int requestId, Expiry expiry, bool priority);
    void onDownloadEnded(const std::string& key, Expiry expiry, SharedBytes bytes);
    /// Empties bytes that are no picture, and drops them from the caches.
    void SanitizeImage(const std::string& key, SharedBytes& bytes);

    std::map<std::string, Download> _downloads;
};

} // namespace ulmek
