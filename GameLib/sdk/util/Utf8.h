// UTF-8 to code points and back. Other players' names pass through here, so bad input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::wstring utf8_to_wstring(std::string_view text);
std::string wstring_to_utf8(std::wstring_view characters);
