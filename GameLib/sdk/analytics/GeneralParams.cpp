#include "sdk/analytics/GeneralParams.h"

#include "base/Clock.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace ulmek {
namespace {

constexpr char kPairSeparator = ':';
constexpr char kNameValueSeparator = '-';
/// The trackers' reports are built on this unit, although the value ends in "s".
constexpr std::int64_t kSecondsPerUnit = 10000;

} // namespace

GeneralParams::GeneralParams() {
    (*this)[kRelativeTimeFromLaunch] = "NA";
}

std::string GeneralParams::getRelativeTimeFromLaunch() {
    std::string& value = (*this)[kRelativeTimeFromLaunch];
    if (sessionStartTime >= 1) {
        const auto now = static_cast<std::int64_t>(base::Clock::wallSeconds());
        value = fmt::format("{}s", (now - sessionStartTime) / kSecondsPerUnit);
    }
    return value;
}

plugin::StringMap GeneralParams::fillMap(const plugin::StringMap& trackerTable) {
    plugin::StringMap params;
    for (const auto& [name, list] : trackerTable) {
        std::string& pairs = params[name];
        for (const std::string_view piece : base::split(list, kPairSeparator)) {
            const int number = base::numberOrZero(piece);
            if (number < kPlatform || number > kLocaleLanguage)
                continue;
            if (!pairs.empty())
                pairs += kPairSeparator;
            pairs += analytics::kGeneralParamNames[number - 1];
            pairs += kNameValueSeparator;
            pairs += number == kRelativeTimeFromLaunch ? getRelativeTimeFromLaunch() : _values[number - 1];
        }
    }
    return params;
}

} // namespace ulmek
