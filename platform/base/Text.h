// Small text helpers that every layer needs.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);

/// These change ASCII letters only, whatever the locale.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// For a name shown in capitals: also the accented Latin, the Greek and the Cyrillic letters. Anything else, such as
/// a letter without a single capital (ß) or a script without case, stays as it is.
std::string toDisplayUpper(std::string_view text);

/// Every piece between separators, the empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The bytes of the character that a non-empty text begins with: 1 when it is cut short or isn't UTF-8.
std::size_t firstCharacterSize(std::string_view text);

/// The number that the whole text is, if it is one and fits.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// The real number that the text begins with, read as the C library's strtod reads it in the C locale, whatever the
/// process's locale: white space, a sign, then decimal or hexadecimal digits with an exponent, "inf" or "nan"; the
/// longest such prefix counts. None when there is no number, or when it is too large for the type.
template <class Real>
std::optional<Real> leadingReal(std::string_view text);
extern template std::optional<float> leadingReal(std::string_view text);
extern template std::optional<double> leadingReal(std::string_view text);
extern template std::optional<long double> leadingReal(std::string_view text);

/// The number that the text begins with, after white space and a sign, if there is one and it fits: decimal digits
/// for an integer, and for a real what leadingReal() reads.
template <class Number>
std::optional<Number> leadingNumber(std::string_view text) {
    if constexpr (std::is_floating_point_v<Number>) {
        return leadingReal<Number>(text);
    } else {
        text = trim(text);
        if (text.starts_with('+') && !text.starts_with("+-"))
            text.remove_prefix(1);
        Number value{};
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
            return std::nullopt;
        return value;
    }
}

/// The lenient reading: no number is 0.
template <class Number = int>
Number numberOrZero(std::string_view text) {
    return leadingNumber<Number>(text).value_or(0);
}

} // namespace base
