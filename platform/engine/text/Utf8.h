// Walking UTF-8 text character by character.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at `offset`, which is moved past it. A bad byte reads as the replacement character.
char32_t next(std::string_view text, std::size_t& offset);
/// Where the character before `offset` starts, in valid text.
std::size_t previous(std::string_view text, std::size_t offset);
std::size_t length(std::string_view text);
/// What is no character is appended as the replacement character.
void append(std::string& text, char32_t character);
/// Valid text without control characters, except for line feeds; tabs become spaces.
std::string printable(std::string_view text);

} // namespace engine::utf8
