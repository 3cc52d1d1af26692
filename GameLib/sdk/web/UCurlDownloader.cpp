#include "sdk/web/UCurlDownloader.h"

#include "base/MainQueue.h"
#include "engine/net/HttpClient.h"
#include "log/Log.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdio>
#include <utility>

namespace ulmek {
namespace {

constexpr char kLogTag[] = "UCurlDownloader";
constexpr char kUserAgent[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_13_3) AppleWebKit/537.36 (KHTML, like Gecko) "
                              "Chrome/65.0.3325.181 Safari/537.36";
constexpr long kMaxRedirects = 10;
constexpr int kLongestPollMillis = 1000;

std::size_t write_data(char* bytes, std::size_t size, std::size_t count, void* body) {
    try {
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    } catch (const std::bad_alloc&) {
        return 0; // Fails the transfer. Nothing may be thrown through libcurl.
    }
}

CURLM* newMultiHandle() {
    engine::initCurlOnce();
    return curl_multi_init();
}

std::string textInfo(CURL* handle, CURLINFO info) {
    const char* text = nullptr;
    curl_easy_getinfo(handle, info, &text);
    return text ? text : "";
}

UResponse responseFor(int result) {
    UResponse response;
    response.transferCode = result;
    response.isError = result != CURLE_OK;
    if (response.isError)
        response.errorMessage = curl_easy_strerror(static_cast<CURLcode>(result));
    return response;
}

void setBody(UResponse& response, std::string body) {
    response.body = toBytes(body);
    response.bodyText = std::move(body);
}

} // namespace

UCurlDownloader::UCurlDownloader(URequest request)
    : classId(std::to_string(idx++)), currentRequest(std::move(request)),
      _multi(newMultiHandle(), [](void* multi) { curl_multi_cleanup(multi); }) {}

UCurlDownloader::Handle UCurlDownloader::openHandle(std::string& body) const {
    Handle handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        return handle;
    engine::applyCurlPolicy(handle.get());
    curl_easy_setopt(handle.get(), CURLOPT_URL, currentRequest.url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
    // Close the connection on this thread, not on the one that destroys the transfer.
    curl_easy_setopt(handle.get(), CURLOPT_FORBID_REUSE, 1L);
    // A cancel doesn't wait for a slow name lookup.
    curl_easy_setopt(handle.get(), CURLOPT_QUICK_EXIT, 1L);
    return handle;
}

// As curl_easy_perform, except that a cancel wakes it: that one would sleep on for up to a second.
int UCurlDownloader::perform(void* handle) {
    if (!handle || curl_multi_add_handle(_multi.get(), handle) != CURLM_OK)
        return CURLE_FAILED_INIT;

    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    while (!cancelRequested) {
        int count = 0;
        CURLMcode status = curl_multi_perform(_multi.get(), &count);
        if (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &count)) {
            result = ended->data.result;
            break;
        }
        if (status == CURLM_OK)
            status = curl_multi_poll(_multi.get(), nullptr, 0, kLongestPollMillis, nullptr);
        if (status != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
    }
    curl_multi_remove_handle(_multi.get(), handle);
    return result;
}

void UCurlDownloader::downloadRequest() {
    std::string body;
    const Handle handle = openHandle(body);
    curl_easy_setopt(handle.get(), CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, downloadProgressFunc);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_MAXREDIRS, kMaxRedirects);

    UResponse response = responseFor(perform(handle.get()));
    if (!response.isError) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = static_cast<int>(status);
        response.contentType = textInfo(handle.get(), CURLINFO_CONTENT_TYPE);
        response.effectiveUrl = textInfo(handle.get(), CURLINFO_EFFECTIVE_URL);
        setBody(response, std::move(body));
    }
    dispatchDownloadCallback(std::move(response));
}

UResponse UCurlDownloader::post() {
    const std::string form = getPostData(currentRequest.postFields);
    std::string body;
    const Handle handle = openHandle(body);
    curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, form.c_str());

    UResponse response = responseFor(perform(handle.get()));
    setBody(response, std::move(body));
    return response;
}

void UCurlDownloader::uploadData() {
    dispatchUploadCallback(post());
}

void UCurlDownloader::uploadData(const std::string& url, const URequest::Fields& fields) {
    URequest request(url, nullptr);
    request.postFields = fields;
    const UResponse response = UCurlDownloader(std::move(request)).post();
    if (response.isError)
        std::fprintf(stderr, "curl_easy_perform() failed: %s\n", response.errorMessage.c_str());
}

std::string UCurlDownloader::getPostData(const URequest::Fields& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += fmt::format("{}={}&", name, value);
    return form;
}

void UCurlDownloader::cancelDownload() {
    currentRequest.onProgress = nullptr;
    cancelRequested = true;
    curl_multi_wakeup(_multi.get());
}

float UCurlDownloader::progress() const {
    const int total = totalBytes;
    return total < 1 ? 0 : static_cast<float>(receivedBytes * 100.0 / total);
}

int UCurlDownloader::downloadProgressFunc(void* self, std::int64_t total, std::int64_t now, std::int64_t,
                                          std::int64_t) {
    auto* transfer = static_cast<UCurlDownloader*>(self);
    if (transfer->shouldCancelDownload())
        return 1;
    transfer->onProgressUpdate(static_cast<int>(now), static_cast<int>(total));
    return 0;
}

void UCurlDownloader::onProgressUpdate(int now, int total) {
    if (std::exchange(_reported, {now, total}) == std::pair(now, total))
        return;
    base::MainQueue::post([self = shared_from_this(), now, total] {
        self->totalBytes = total;
        const bool grew = self->receivedBytes.exchange(now) != now;
        // A copy, since the function may cancel the transfer.
        if (const auto onProgress = self->currentRequest.onProgress; onProgress && grew) {
            ProgressUpdate update{static_cast<double>(total), self->progress()};
            onProgress(&update);
        }
    });
}

void UCurlDownloader::dispatchDownloadCallback(UResponse response) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "dispatchDownloadCallback url is %s for classId %s",
                                 currentRequest.getHashedUrl().c_str(), classId.c_str());
    dispatch(&URequest::onComplete, std::move(response));
}

void UCurlDownloader::dispatchUploadCallback(UResponse response) {
    dispatch(&URequest::onUpload, std::move(response));
}

void UCurlDownloader::dispatch(URequest::Completion URequest::*completion, UResponse response) {
    base::MainQueue::post([self = shared_from_this(), completion, response = std::move(response)]() mutable {
        URequest& request = self->currentRequest;
        response.url = request.url;
        response.tag = request.tag;
        response.userFlag = request.userFlag;
        response.request = &request;
        response.medium = UResponse::MEDIUM_NETWORK;
        // The functions end here, on the main thread: the HTTP thread may be the last to hold the transfer.
        request.onProgress = nullptr;
        if (const URequest::Completion function = std::exchange(request.*completion, nullptr))
            function(&response);
    });
}

} // namespace ulmek
