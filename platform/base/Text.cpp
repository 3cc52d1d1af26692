/*
 * Trims, splits, changes case and reads real numbers, whatever the process's locale. trim() and
 * split() return views into the caller's text, which must outlive them. toDisplayUpper() walks
 * through UTF-8 by firstCharacterSize() and maps two-byte letters with capitalOf(), while
 * leadingReal() leaves the parsing to the C library under a fixed locale.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <utility>

namespace base {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    // With nothing but white space, `first` is npos, and substr() would throw on it.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    // Every byte of a longer UTF-8 character is above 0x7F, so such characters pass through whole.
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    return lower;
}

std::string toUpper(std::string_view text) {
    std::string upper(text);
    for (char& character : upper)
        if (character >= 'a' && character <= 'z')
            character -= 'a' - 'A';
    return upper;
}

namespace {

/// The capital of a letter that UTF-8 writes in two bytes, or the letter itself.
char32_t capitalOf(char32_t letter) {
    const auto between = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    const bool odd = letter % 2 == 1;
    // U+00F7 is the division sign, which sits among the letters but has no capital.
    if (between(U'\u00E0', U'\u00FE') && letter != U'\u00F7')
        return letter - 0x20;
    if (letter == U'\u00FF')
        return U'\u0178';
    // Latin Extended-A keeps each capital just before its small letter, with one shift at U+0138 and back at U+0149.
    if ((between(U'\u0100', U'\u0137') || between(U'\u014A', U'\u0177')) && odd)
        return letter - 1;
    // In these ranges the capitals have the odd numbers: U+013A gives U+0139.
    if ((between(U'\u0139', U'\u0148') || between(U'\u0179', U'\u017E')) && !odd)
        return letter - 1;
    // The final sigma shares its capital with the ordinary one. It must be caught before the Greek
    // range below, which would turn it into U+03A2, where there is no letter.
    if (letter == U'\u03C2')
        return U'\u03A3';
    // The Greek vowels with an accent.
    if (letter == U'\u03AC')
        return U'\u0386';
    if (between(U'\u03AD', U'\u03AF'))
        return letter - 0x25;
    if (letter == U'\u03CC')
        return U'\u038C';
    if (between(U'\u03CD', U'\u03CE'))
        return letter - 0x3F;
    if (between(U'\u03B1', U'\u03C9'))
        return letter - 0x20;
    if (between(U'\u0430', U'\u044F'))
        return letter - 0x20;
    if (between(U'\u0450', U'\u045F'))
        return letter - 0x50;
    return letter;
}

} // namespace

std::string toDisplayUpper(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    while (!text.empty()) {
        const std::size_t size = firstCharacterSize(text);
        if (size == 2) {
            // The first byte carries five bits and the second six: C3 A9 gives 3 << 6 | 0x29,
            // which is U+00E9. Its capital U+00C9 is written back as C3 89. The capitals from
            // capitalOf() also fit in two bytes, so the length doesn't change.
            const char32_t letter = capitalOf((static_cast<char32_t>(text[0] & 0x1F) << 6) | (text[1] & 0x3F));
            upper += static_cast<char>(0xC0 | (letter >> 6));
            upper += static_cast<char>(0x80 | (letter & 0x3F));
        } else if (size == 1 && text[0] >= 'a' && text[0] <= 'z') {
            upper += static_cast<char>(text[0] - ('a' - 'A'));
        } else {
            // Longer characters and stray bytes are copied unchanged.
            upper.append(text.substr(0, size));
        }
        text.remove_prefix(size);
    }
    return upper;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece as well, so "a,,b" gives "a", "" and "b", and
    // an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::size_t firstCharacterSize(std::string_view text) {
    constexpr std::size_t kLongest = 4;
    const auto leadingOnes = [](char byte) -> std::size_t { return std::countl_one(static_cast<unsigned char>(byte)); };
    // In UTF-8 the leading one bits of the first byte give the length: E2 is 11100010, so three
    // bytes. None means ASCII, and a single one marks a continuation byte, which can't begin a
    // character. The result is at least 1, so a caller that steps by it always moves on.
    const std::size_t size = leadingOnes(text.front());
    if (size < 2 || size > kLongest || size > text.size())
        return 1;
    return std::ranges::all_of(text.substr(1, size - 1), [&](char byte) { return leadingOnes(byte) == 1; }) ? size : 1;
}

namespace {

/// Whatever locale the process has chosen, its decimal point may not be '.'.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

template <class Real>
Real readReal(const char* text, char** end) {
    if constexpr (std::is_same_v<Real, float>)
        return strtof_l(text, end, cLocale());
    else if constexpr (std::is_same_v<Real, double>)
        return strtod_l(text, end, cLocale());
    else
        return strtold_l(text, end, cLocale());
}

} // namespace

template <class Real>
std::optional<Real> leadingReal(std::string_view text) {
    // The C functions read up to a NUL, which a view doesn't promise.
    const std::string terminated(text);
    char* end = nullptr;
    // errno is cleared so that ERANGE can only come from this call, and the caller's value is put
    // back afterwards.
    const int callersErrno = std::exchange(errno, 0);
    const Real value = readReal<Real>(terminated.c_str(), &end);
    // ERANGE may also report a number too small for the type, so the result must be infinite too.
    // As a double, "1e400" gives none, "1e-400" is accepted, and a written "inf" counts as a
    // number.
    const bool overflowed = errno == ERANGE && std::isinf(value);
    errno = callersErrno;
    if (end == terminated.c_str() || overflowed)
        return std::nullopt;
    return value;
}

// The header only declares the template, so these three types are the ones that other sources can
// link to.
template std::optional<float> leadingReal(std::string_view text);
template std::optional<double> leadingReal(std::string_view text);
template std::optional<long double> leadingReal(std::string_view text);

} // namespace base
