/*
 * Formats times, amounts and names for display, and draws random numbers. The methods keep nothing
 * between calls. The two time methods at the top work in seconds since 1970, while the day and
 * date texts follow the device's local time zone. Fitting a name to a width combines
 * getTrimmedStringDiff(), which shortens by a number of characters, with a label that measures
 * each try.
 */
#include "app/AppCore.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/scene/Label.h"
#include "sdk/device/GameHelper.h"
#include "sdk/util/Utf8.h"
#include "xmpp/Encoding.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerDay = 86'400;
constexpr std::wstring_view kEllipsis = L"...";
/// What a fitted text leaves free of its width.
constexpr float kFitMargin = 10;

} // namespace

double AppCore::GetUTCTimeIntervalSince1970InSeconds() {
    return base::Clock::wallSeconds();
}

double AppCore::GetUTCTimeIntervalSinceCurrent(double time) {
    // Positive while the time is still ahead, negative once it has passed.
    return time - base::Clock::wallSeconds();
}

std::string AppCore::currentDay(const std::time_t* time) {
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(*time));
}

std::string AppCore::currentDateTime(const std::time_t* time) {
    return fmt::format("{:%Y-%m-%d.%X}", fmt::localtime(*time));
}

// Counts full 24-hour spans, not calendar days, and drops the remainder: from 0 to 172799 is 1
// day. The result is negative when `to` is the earlier one.
int AppCore::findTimeDifferenceInDays(const std::string& from, const std::string& to) {
    // Whole seconds, as the marker is written: a fraction or an exponent ends the number.
    return static_cast<int>((base::numberOrZero<long long>(to) - base::numberOrZero<long long>(from)) / kSecondsPerDay);
}

std::string AppCore::getTimeDifferenceIn24HourFormat(double end, double now) {
    constexpr double kLongestWait = 1e15; // The server names the wait: keep it within what a whole number holds.
    // Less than a minute, a moment already past and a NaN all count as one minute, so the text is
    // never "00:00".
    const double seconds = end - now >= kSecondsPerMinute ? std::min(end - now, kLongestWait) : kSecondsPerMinute;
    const auto minutes = static_cast<long long>(seconds / kSecondsPerMinute);
    if (minutes < kMinutesPerHour)
        return fmt::format("00:{:02}", minutes);
    // Hours do not roll over into days: 3900 seconds are 65 minutes and give "1:05", 90000 seconds
    // give "25:00".
    return fmt::format("{}:{:02}", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

std::string AppCore::flurryRelativeTime(long start, long end) {
    return std::to_string(end - start);
}

std::string AppCore::getMoneyInFormat(long long amount) {
    return GameHelper::getChipsInFormat(amount);
}

std::string AppCore::getChipsInShortFormat(int amount) {
    // The sign is dropped. The amount widens to long long first, so even the lowest int has a
    // positive counterpart.
    return std::to_string(std::llabs(amount));
}

int AppCore::getRandomNumber(int min, int max) {
    return base::Random::between(min, max);
}

std::string AppCore::getTrimmedStringDiff(const std::string& text, float count) {
    if (count <= 0)
        return text;
    // Works on wide characters, so that a cut does not fall inside a UTF-8 sequence.
    std::wstring characters = utf8_to_wstring(text);
    // The dots count towards the length: 10 characters cut by 2 keep 5 and end with 8. When
    // nothing is left to keep, the result is just the dots.
    const float kept = static_cast<float>(characters.size()) - count - static_cast<float>(kEllipsis.size());
    characters.resize(static_cast<std::size_t>(std::max(kept, 0.0f)));
    return wstring_to_utf8(characters.append(kEllipsis));
}

std::string AppCore::getTrimmedStringToFitIn(const std::string& text, float width, const std::string& font,
                                             float size) {
    engine::Label* label = engine::Label::create(text, font, size);
    const float room = std::max(width - kFitMargin, 0.0f);
    // A short text such as "abc" would become "...", which saves no bytes, so it is returned whole
    // even when too wide.
    if (label->getWidth() <= room || getTrimmedStringDiff(text, 1).size() >= text.size())
        return text;

    // By bisection: a name can have thousands of characters, and each try lays the text out.
    const int deepestCut = std::max(static_cast<int>(std::ssize(utf8_to_wstring(text)) - std::ssize(kEllipsis)), 1);
    const auto tooWide = [&](int cut) {
        label->setString(getTrimmedStringDiff(text, cut));
        return label->getWidth() > room;
    };
    // The least cut that fits, or the deepest when none does.
    int least = 1;
    // The answer stays between `least` and `most`, provided that a deeper cut is never wider. For
    // 10 characters the deepest cut is 7; the first try is 4, the next 2 or 6.
    for (int most = deepestCut; least < most;) {
        const int middle = least + (most - least) / 2;
        if (tooWide(middle))
            least = middle + 1;
        else
            most = middle;
    }
    // Built again because the label holds the last try, which need not be the one that fits.
    return getTrimmedStringDiff(text, least);
}

std::string AppCore::getDecodedUrl(const std::string& text) {
    // Text that is not strict Base64, or that decodes to nothing, comes back unchanged.
    const std::string decoded = talk_base::decodeBase64Strict(text).value_or("");
    return decoded.empty() ? text : decoded;
}
