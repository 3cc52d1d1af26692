/*
 * Edits a text in place and turns a span of milliseconds into a countdown's text, without any
 * state of its own.
 */
#include "table/StringHelper.h"

#include <fmt/format.h>

bool StringHelper::replace(std::string& text, const std::string& part, const std::string& replacement) {
    const std::size_t start = text.find(part);
    if (start == std::string::npos)
        return false;
    text.replace(start, part.size(), replacement);
    return true;
}

std::string StringHelper::humanReadableTimeFromMillisecond(double milliseconds) {
    const auto seconds = static_cast<long long>(milliseconds / 1000);
    const long long minutes = seconds / 60;
    const long long hours = minutes / 60;
    const long long days = hours / 24;
    if (days < 1)
        return fmt::format("{:02}H:{:02}M:{:02}S", hours, minutes % 60, seconds % 60);
    // From one day on, the seconds are dropped: 90,000,000 ms are 25 hours, which gives
    // "01D:01H:00M".
    return fmt::format("{:02}D:{:02}H:{:02}M", days, hours % 24, minutes % 60);
}
