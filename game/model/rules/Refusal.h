// What several of the rule checks share.
#pragma once

#include <string>
#include <string_view>

namespace rules {

inline constexpr std::string_view kBreaksOwnHouse = "You can not break your own house";

/// Always false, so that a check can give its reason and return in one statement.
inline bool refuse(std::string& message, std::string_view reason) {
    message = reason;
    return false;
}

/// Nothing is a multiple of a damaged card's or house's 0.
constexpr bool isMultipleOf(int total, int value) {
    return value > 0 && total % value == 0;
}

} // namespace rules
