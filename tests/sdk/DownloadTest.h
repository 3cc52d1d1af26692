// Downloads from a real server on loopback.
#pragma once

#include "SdkTest.h"
#include "base/Files.h"
#include "sdk/web/WebManager.h"
#include "web_server/WebServer.h"

namespace test {

using ulmek::URequest;
using ulmek::UResponse;
using ulmek::WebManager;

// Gives each test its own server and a list of copied responses. Requests made with the helpers
// report to both lists, so a test can check the order as text and the details by index.
class DownloadTest : public SdkTest {
protected:
    static WebManager& web() { return *WebManager::getInstance(); }
    static std::string bodyOf(const UResponse& response) {
        return response.body ? std::string(ulmek::asText(*response.body)) : "(none)";
    }

    /// Its answer goes to `responses`, and to `heard` as the tag and the body.
    URequest request(const std::string& url, const std::string& tag = {}, std::uint32_t ttl = URequest::kDefaultTtl) {
        const auto keep = [this](UResponse* response) {
            heard.push_back(response->tag + " " + bodyOf(*response));
            responses.push_back(*response);
        };
        return {url, keep, tag, false, ttl};
    }

    // Clearing first makes the answer at index 0 the one to this request, whether it comes from
    // the cache at once or after settle. A refused request leaves the list empty, and at() then
    // throws.
    UResponse download(URequest request) {
        responses.clear();
        web().getWebPage(std::move(request));
        settle();
        return responses.at(0);
    }
    UResponse download(const std::string& url) { return download(request(url)); }

    // A missing file reads as empty text, so "no records" looks the same in both cases.
    std::string records() const { return base::readFile(profile / "webcache.data").value_or(""); }
    static std::int64_t now() { return static_cast<std::int64_t>(base::Clock::wallSeconds()); }

    WebServer server;
    std::vector<UResponse> responses;
};

} // namespace test
