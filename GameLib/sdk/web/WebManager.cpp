#include "sdk/web/WebManager.h"

#include "log/Log.h"
#include "sdk/web/UHttpClient.h"

namespace ulmek {
namespace {

constexpr char kCancelTag[] = "WebManager::cancelRequest";

} // namespace

WebManager::WebManager()
    : DownloadCache({.tag = "WebManager",
                     .files = kPageWording,
                     .rogueEntry = "Invalid disk cache entry detected! Rogue url : %s",
                     .staleEntry = "Disk file was not fresh. Re-download :  %s"},
                    "webcache.data") {}

int WebManager::getWebPage(URequest request) {
    return request.onComplete ? downloadRequest(std::move(request)) : kRefused;
}

int WebManager::fetchWebPage(URequest request) {
    request.onComplete = nullptr;
    return downloadRequest(std::move(request));
}

int WebManager::downloadRequest(URequest request) {
    if (request.url.empty() || !mayDownload())
        return kRefused;
    if (answerFromCache(request))
        return kServedFromCache;

    const int requestId = generateId(request);
    request.ttl = expiryIn(request.ttl);
    downloadWebPage(std::move(request));
    return requestId;
}

int WebManager::generateId(URequest& request) {
    static int lastId = 0;
    return request.requestId = ++lastId;
}

bool WebManager::answerFromCache(const URequest& request) {
    const std::string key = request.getHashedUrl();
    SharedBytes body;
    const bool inMemory = isStoredInMemoryCache(key, body);
    if (!inMemory && !isStoredInDiskCache(key, body))
        return false;

    UResponse response(request.url, std::move(body), UResponse::kStatusOk, false, kServedFromCache,
                       inMemory ? UResponse::MEDIUM_MEMORY : UResponse::MEDIUM_DISK, request.tag, request.userFlag);
    response.query = request.query;
    response.request = &request;
    if (request.onComplete)
        request.onComplete(&response);
    return true;
}

void WebManager::downloadWebPage(URequest accepted) {
    const int requestId = accepted.requestId;
    const URequest& request = runningRequests[requestId] = std::move(accepted);
    Waiting& waiting = urlRequestIds[request.getHashedUrl()];
    waiting.ids.push_back(requestId);
    if (waiting.ids.size() > 1)
        return;

    // The transfer has a request of its own, since it goes on for the others when the first is cancelled.
    URequest transfer;
    transfer.url = request.url;
    transfer.query = request.query;
    transfer.cacheName = request.cacheName;
    transfer.ttl = request.ttl;
    transfer.requestId = waiting.transferId = requestId;
    transfer.onComplete = [](UResponse* response) { getInstance()->onTransferEnded(*response); };
    if (request.onProgress) {
        transfer.onProgress = [requestId, onProgress = request.onProgress](ProgressUpdate* update) {
            if (getInstance()->runningRequests.contains(requestId))
                onProgress(update);
        };
    }

    if (request.priority)
        UHttpClient::getInstance()->sendImmediate(std::move(transfer));
    else
        UHttpClient::getInstance()->send(std::move(transfer));
}

void WebManager::onTransferEnded(UResponse& response) {
    const URequest& transfer = *response.request;
    const std::string key = transfer.getHashedUrl();
    UHttpClient::getInstance()->downloadCallbackCleanUp(key);

    // Those who asked after this transfer was cancelled wait for one of their own.
    const auto waiting = urlRequestIds.find(key);
    if (waiting == urlRequestIds.end() || waiting->second.transferId != transfer.requestId)
        return;
    const std::vector<int> ids = std::move(waiting->second.ids);
    urlRequestIds.erase(waiting);

    response.query = transfer.query;
    if (!response.isError) {
        const Expiry expiry = runningRequests.at(ids.back()).ttl; // The latest to ask decides.
        totalDownloaded += response.downloadedSize;
        storeInMemoryCache(key, expiry, response.body);
        response.filePath = getBaseFilePath() + storeInDiskCache(transfer, expiry, *response.body);
    }
    executeCallbacks(response, ids);
}

void WebManager::executeCallbacks(const UResponse& response, const std::vector<int>& ids) {
    for (const int requestId : ids) {
        // One at a time, since a completion may cancel a request that comes after it.
        const auto entry = runningRequests.extract(requestId);
        if (!entry || !entry.mapped().onComplete)
            continue;

        const URequest& request = entry.mapped();
        UResponse copy = response;
        copy.requestId = requestId;
        copy.tag = request.tag;
        copy.userFlag = request.userFlag;
        copy.request = &request;
        Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Executing Callback of reqId %d, for url = %s", requestId,
                                     request.url.c_str());
        request.onComplete(&copy);
    }
}

void WebManager::cancelRequest(int requestId) {
    Log::getInstance()->writeLog(Log::LOG_INFO, kCancelTag, "Cancelling request for ReqId = %d", requestId);
    const auto entry = runningRequests.extract(requestId);
    if (!entry) {
        logUnknownRequest(kCancelTag, requestId);
        return;
    }

    const std::string key = entry.mapped().getHashedUrl();
    const auto waiting = urlRequestIds.find(key);
    if (waiting == urlRequestIds.end())
        return; // Its result is being delivered.
    std::erase(waiting->second.ids, requestId);
    if (waiting->second.ids.empty()) {
        urlRequestIds.erase(waiting);
        UHttpClient::getInstance()->cancelRequest(key);
    }
}

void WebManager::cancelRequest(const std::vector<int>& requestIds) {
    for (const int requestId : requestIds)
        cancelRequest(requestId);
}

void WebManager::cancelRequest(const std::string& tag) {
    Log::getInstance()->writeLog(Log::LOG_INFO, kCancelTag, "Cancelling requests for tag = %s", tag.c_str());
    cancelRequest(findRequests([&tag](const URequest& request) { return request.tag == tag; }));
}

void WebManager::cancelAll() {
    cancelRequest(findRequests([](const URequest&) { return true; }));
}

std::vector<int> WebManager::findRequests(const std::function<bool(const URequest&)>& matches) const {
    std::vector<int> ids;
    for (const auto& [requestId, request] : runningRequests) {
        if (matches(request))
            ids.push_back(requestId);
    }
    return ids;
}

std::vector<std::string> WebManager::getAllRequestedUrls() const {
    std::vector<std::string> keys;
    for (const auto& [requestId, request] : runningRequests)
        keys.push_back(request.getHashedUrl());
    return keys;
}

void WebManager::uploadData(URequest request) {
    if (!request.url.empty() && mayDownload()) {
        UHttpClient::getInstance()->upload(std::move(request));
        return;
    }

    UResponse refusal(request.url, nullptr, 0, true, 0, UResponse::MEDIUM_NONE, request.tag, request.userFlag);
    refusal.errorMessage = "Either url is empty or network not available or app is in background";
    refusal.request = &request;
    if (request.onUpload)
        request.onUpload(&refusal);
}

} // namespace ulmek
