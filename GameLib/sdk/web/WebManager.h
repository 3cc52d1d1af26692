// The one entry for downloads: answers from the caches, or shares one transfer among all who ask. Main thread only.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/web/DownloadCache.h"

namespace ulmek {

class WebManager : public DownloadCache, public Singleton<WebManager> {
public:
    WebManager();

    /// Returns the request's id, and `onComplete` runs later; or kServedFromCache, and it has run already; or
    /// kRefused (no address, no completion, offline, in the background), and it never runs.
    int getWebPage(URequest request);
    /// Only fills the caches.
    int fetchWebPage(URequest request);
    int downloadRequest(URequest request);
    /// Posts the request's fields. `onUpload` also hears of a refusal.
    void uploadData(URequest request);

    /// The completion of a cancelled request never runs.
    void cancelRequest(int requestId);
    void cancelRequest(const std::vector<int>& requestIds);
    void cancelRequest(const std::string& tag);
    void cancelAll();

    /// The cache keys of the running requests, oldest first.
    std::vector<std::string> getAllRequestedUrls() const;
    double getTotalDownloadedSize() const { return totalDownloaded; }

private:
    /// The requests that wait for one transfer.
    struct Waiting {
        /// The id of the request that started the transfer; it tells the transfer from a cancelled one of its key.
        int transferId = 0;
        std::vector<int> ids;
    };

    static int generateId(URequest& request);
    bool answerFromCache(const URequest& request);
    void downloadWebPage(URequest request);
    void onTransferEnded(UResponse& response);
    void executeCallbacks(const UResponse& response, const std::vector<int>& ids);
    std::vector<int> findRequests(const std::function<bool(const URequest&)>& matches) const;

    double totalDownloaded = 0;
    std::map<int, URequest> runningRequests;
    std::map<std::string, Waiting> urlRequestIds;
};

} // namespace ulmek
