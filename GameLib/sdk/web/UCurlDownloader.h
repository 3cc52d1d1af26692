// One transfer: it blocks the HTTP thread until it ends, and hands its result to the main thread.
#pragma once

#include "sdk/web/URequest.h"

#include <atomic>

namespace ulmek {

/// Held by shared_ptr: the reports on their way to the main thread keep it alive.
class UCurlDownloader : public std::enable_shared_from_this<UCurlDownloader> {
public:
    explicit UCurlDownloader(URequest request);

    // On the HTTP thread.
    void downloadRequest();
    void uploadData();

    /// Posts the fields on the caller's thread, and keeps no answer.
    static void uploadData(const std::string& url, const URequest::Fields& fields);
    /// The values go as they are: encoding them is up to the caller.
    static std::string getPostData(const URequest::Fields& fields);

    /// On the main thread. The transfer ends at once, as a failure, and reports no more progress.
    void cancelDownload();
    bool shouldCancelDownload() const { return cancelRequested; }

    /// As last reported to the main thread.
    float progress() const;
    int totalDownloadSize() const { return totalBytes; }

    /// Tells the transfers apart in the log.
    const std::string classId;

private:
    using Handle = std::unique_ptr<void, void (*)(void*)>;

    static int downloadProgressFunc(void* self, std::int64_t total, std::int64_t now, std::int64_t, std::int64_t);

    Handle openHandle(std::string& body) const;
    int perform(void* handle);
    UResponse post();
    void onProgressUpdate(int now, int total);
    void dispatchDownloadCallback(UResponse response);
    void dispatchUploadCallback(UResponse response);
    void dispatch(URequest::Completion URequest::*completion, UResponse response);

    static inline std::atomic<int> idx = 1;

    /// Its functions belong to the main thread; nothing else in it changes.
    URequest currentRequest;
    const Handle _multi;
    std::atomic<bool> cancelRequested = false;
    std::atomic<int> receivedBytes = 0;
    std::atomic<int> totalBytes = 0;
    /// The last report that the HTTP thread sent: received and total.
    std::pair<int, int> _reported;
};

} // namespace ulmek
