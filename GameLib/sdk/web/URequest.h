// What a web transfer is asked to do, and what comes of it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ulmek {

using Bytes = std::vector<unsigned char>;
/// A body is never changed, so responses and caches share one copy.
using SharedBytes = std::shared_ptr<const Bytes>;

inline SharedBytes toBytes(std::string_view text) {
    return std::make_shared<const Bytes>(text.begin(), text.end());
}

inline std::string_view asText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

struct UResponse;

struct ProgressUpdate {
    /// In bytes, as the server announced it.
    double totalSize = 0;
    /// Stays 0 when the server announced no size.
    float percent = 0;
};

/// `url`, followed by "?" and the query when there is one.
std::string cacheKey(const std::string& url, const std::string& query);

struct URequest {
    /// Runs on the main thread. The response is only valid during the call.
    using Completion = std::function<void(UResponse*)>;
    using Fields = std::map<std::string, std::string>;

    static constexpr std::uint32_t kDefaultTtl = 86400;

    URequest() = default;
    URequest(std::string url, Completion onComplete, std::string tag = {}, bool userFlag = false,
             std::uint32_t ttl = kDefaultTtl, bool priority = false);

    /// The key of the caches and of the running transfers.
    std::string getHashedUrl() const { return cacheKey(url, query); }

    std::string url;
    /// Only extends the cache key; it is never sent.
    std::string query;
    /// When set, the disk cache keeps the body under this name.
    std::string cacheName;
    /// Groups requests that are cancelled together.
    std::string tag;
    /// Overtakes the transfers that wait.
    bool priority = false;
    bool userFlag = false;
    /// Seconds to keep the body. Once the request is accepted, its expiry in seconds since 1970.
    std::uint32_t ttl = kDefaultTtl;
    int requestId = 0;
    Fields postFields;
    Completion onComplete;
    std::function<void(ProgressUpdate*)> onProgress;
    Completion onUpload;
};

struct UResponse {
    enum MEDIUM { MEDIUM_NONE = 0, MEDIUM_MEMORY = 1, MEDIUM_DISK = 2, MEDIUM_NETWORK = 3 };

    static constexpr int kStatusOk = 200;

    UResponse() = default;
    UResponse(std::string url, SharedBytes body, int statusCode, bool isError, int requestId, MEDIUM medium,
              std::string tag, bool userFlag);

    double downloadedSize = 0;
    std::string url;
    std::string query;
    /// Null when the download failed.
    SharedBytes body;
    /// 0 when the download failed.
    int statusCode = 0;
    /// A transport error, a status of 400 or more, or a cancel.
    bool isError = false;
    std::string tag;
    bool userFlag = false;
    /// 0 for an answer from a cache.
    int requestId = 0;
    /// The file in which the disk cache has just stored the body.
    std::string filePath;
    std::string contentType;
    /// The body again; not filled by the caches.
    std::string bodyText;
    std::string errorMessage;
    /// libcurl's result code.
    int transferCode = 0;
    /// The request being answered.
    const URequest* request = nullptr;
    /// The address after redirects.
    std::string effectiveUrl;
    MEDIUM medium = MEDIUM_NONE;
};

} // namespace ulmek
