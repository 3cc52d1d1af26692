#include "desktop/device/Formats.h"

#include "base/Text.h"
#include "sdk/device/DeviceHelper.h"
#include "xmpp/Encoding.h"

#include <fmt/format.h>

#include <span>

namespace desktop {
namespace {

struct Unit {
    long long size;
    std::string_view suffix;
};

/// Largest first.
constexpr Unit kThousands[] = {{1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
constexpr Unit kLakhsAndCrores[] = {{10'000'000, " Cr"}, {100'000, " L"}};

/// With at most two decimals.
std::string shorten(long long number, std::span<const Unit> units) {
    for (const auto& [size, suffix] : units) {
        if (number / size == 0)
            continue;
        const long long hundredths = std::abs(number % size) / (size / 100);
        std::string decimals = hundredths == 0 ? "" : fmt::format(".{:02}", hundredths);
        if (decimals.ends_with('0'))
            decimals.pop_back();
        return fmt::format("{}{}{}", groupDigits(number / size), decimals, suffix);
    }
    return groupDigits(number);
}

/// Mail programs don't read "+" as a blank.
std::string encodeForMail(std::string_view text) {
    std::string encoded = talk_base::UrlEncodeString(text);
    ulmek::DeviceHelper::replaceStringInPlace(encoded, "+", "%20");
    return encoded;
}

} // namespace

std::string groupDigits(long long number) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup)
        text.insert(end - kGroup, 1, ',');
    return text;
}

std::string inThousands(long long number) {
    return shorten(number, kThousands);
}

std::string inLakhsOrCrores(long long number) {
    return shorten(number, kLakhsAndCrores);
}

java::StringMap queryOf(std::string_view url) {
    url = url.substr(0, url.find('#'));
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos)
        return {};

    java::StringMap parameters;
    for (const std::string_view pair : base::split(url.substr(question + 1), '&')) {
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        if (!name.empty())
            parameters.emplace(talk_base::UrlDecodeString(name), talk_base::UrlDecodeString(value));
    }
    return parameters;
}

std::string mailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    std::string address = encodeForMail(to);
    ulmek::DeviceHelper::replaceStringInPlace(address, "%40", "@");
    return fmt::format("mailto:{}?subject={}&body={}", address, encodeForMail(subject), encodeForMail(body));
}

} // namespace desktop
