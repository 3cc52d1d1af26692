#include "sdk/web/URequest.h"

namespace ulmek {

std::string cacheKey(const std::string& url, const std::string& query) {
    return query.empty() ? url : url + "?" + query;
}

URequest::URequest(std::string url, Completion onComplete, std::string tag, bool userFlag, std::uint32_t ttl,
                   bool priority)
    : url(std::move(url)), tag(std::move(tag)), priority(priority), userFlag(userFlag), ttl(ttl),
      onComplete(std::move(onComplete)) {}

UResponse::UResponse(std::string url, SharedBytes body, int statusCode, bool isError, int requestId, MEDIUM medium,
                     std::string tag, bool userFlag)
    : url(std::move(url)), body(std::move(body)), statusCode(statusCode), isError(isError), tag(std::move(tag)),
      userFlag(userFlag), requestId(requestId), medium(medium) {}

} // namespace ulmek
