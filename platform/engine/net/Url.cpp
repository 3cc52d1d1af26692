/*
 * Finds an address's scheme by hand, and lets libcurl join a link without one to its base.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace engine {

std::string schemeOf(std::string_view url) {
    std::string scheme;
    for (const unsigned char c : url) {
        if (c == ':')
            return scheme;
        if (!std::isalpha(c) && (scheme.empty() || !(std::isdigit(c) || c == '+' || c == '-' || c == '.')))
            break;
        scheme += static_cast<char>(std::tolower(c));
    }
    return {};
}

std::string resolveUrl(const std::string& base, const std::string& link) {
    if (!schemeOf(link).empty())
        return link;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // Setting a relative link on a handle that already holds a URL resolves it against that URL,
    // so the base goes first.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    // The result is copied before the temporary frees libcurl's buffer.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

} // namespace engine
