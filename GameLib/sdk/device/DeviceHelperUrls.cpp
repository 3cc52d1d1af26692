#include "sdk/device/DeviceHelper.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "sdk/device/HelperJni.h"
#include "sdk/location/LocationManager.h"
#include "xmpp/Encoding.h"

#include <algorithm>

namespace ulmek {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool consistsOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == npos;
}

/// The host of an http or https URL, in lower case. Empty for anything that two URL parsers could read differently,
/// and for a host that holds a placeholder, since the name servers would see its value.
std::string webHostOf(std::string_view url) {
    constexpr std::string_view kAfterScheme = "://";
    constexpr std::string_view kHostCharacters = "abcdefghijklmnopqrstuvwxyz0123456789.-";

    const std::size_t schemeEnd = url.find(kAfterScheme);
    const std::string scheme = base::toLower(url.substr(0, schemeEnd));
    if (schemeEnd == npos || (scheme != "http" && scheme != "https"))
        return {};
    url.remove_prefix(schemeEnd + kAfterScheme.size());
    const std::string authority = base::toLower(url.substr(0, url.find_first_of("/?#")));

    std::string_view host = authority;
    if (const std::size_t at = host.find('@'); at != npos) {
        if (!consistsOf(host.substr(0, at), std::string(kHostCharacters) + ":_~%"))
            return {};
        host.remove_prefix(at + 1);
    }
    if (const std::size_t colon = host.find(':'); colon != npos) {
        if (!consistsOf(host.substr(colon + 1), "0123456789"))
            return {};
        host = host.substr(0, colon);
    }
    return consistsOf(host, kHostCharacters) ? std::string(host) : std::string();
}

} // namespace

DeviceHelper::StringMap DeviceHelper::getKeyValueFromUrl(const std::string& url) const {
    return getKeyValueFromUrlJNI(url);
}

void DeviceHelper::formatUrl(std::string& url) {
    if (!isUlmekUrl(url))
        return;
    const LocationStruct location = LocationManager::getInstance()->getLocationSync(nullptr, false);
    const std::pair<std::string_view, std::string> values[] = {
        {"$appName$", getAppName()},
        {"$DEVID$", getNormalizedDeviceId()},
        {"$FBID$", getUserID()},
        {"$FBTOKEN$", getToken()},
        {"$operator$", getOperator()},
        {"$appVersion$", getAppVersion()},
        {"$osVersion$", getDeviceOsVer()},
        {"$deviceOem$", getDeviceOEM()},
        {"$networkType$", getNetworkType()},
        {"$advertisingId$", getAdvertisingId()},
        {"$deviceId2$", getAndroidId()},
        {"$deviceModel$", getDeviceModel()},
        {"$source$", getAppSource()},
        {"$latitude$", location.latitude},
        {"$longitude$", location.longitude},
    };
    for (const auto& [placeholder, value] : values)
        replaceStringInPlace(url, placeholder, talk_base::UrlEncodeString(value));
}

bool DeviceHelper::isUlmekUrl(std::string_view url) {
    const std::string host = webHostOf(url);
    const auto isHost = [&](const std::string& name) { return equalsIgnoreCase(host, name); };
    const auto endsHost = [&](const std::string& suffix) {
        return suffix.starts_with('.') && host.ends_with(base::toLower(suffix));
    };
    return !host.empty() && (std::ranges::any_of(base::Settings::list("web.maker_hosts"), isHost) ||
                             std::ranges::any_of(base::Settings::list("web.maker_host_suffixes"), endsHost));
}

void DeviceHelper::replaceStringInPlace(std::string& subject, std::string_view search, std::string_view replacement) {
    if (search.empty())
        return;
    for (std::size_t at = subject.find(search); at != npos; at = subject.find(search, at + replacement.size()))
        subject.replace(at, search.size(), replacement);
}

bool DeviceHelper::equalsIgnoreCase(std::string_view a, std::string_view b) {
    return base::toLower(a) == base::toLower(b);
}

bool DeviceHelper::contains(std::string_view text, std::string_view part) {
    return text.find(part) != npos;
}

} // namespace ulmek
