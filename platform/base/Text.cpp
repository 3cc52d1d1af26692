#include "base/Text.h"

#include <algorithm>
#include <bit>

namespace base {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string toLower(std::string_view text) {
    std::string lower(text);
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

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::size_t firstCharacterSize(std::string_view text) {
    constexpr std::size_t kLongest = 4;
    const auto leadingOnes = [](char byte) -> std::size_t { return std::countl_one(static_cast<unsigned char>(byte)); };
    const std::size_t size = leadingOnes(text.front());
    if (size < 2 || size > kLongest || size > text.size())
        return 1;
    return std::ranges::all_of(text.substr(1, size - 1), [&](char byte) { return leadingOnes(byte) == 1; }) ? size : 1;
}

} // namespace base
