// Base64 and URL encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talk_base {

/// The standard alphabet, with padding (RFC 4648).
std::string encodeBase64(std::string_view bytes);
/// Nothing unless the text is only alphabet characters and the right padding.
std::optional<std::string> decodeBase64Strict(std::string_view text);
/// Skips whatever is outside the alphabet; padding is optional.
std::string decodeBase64Lenient(std::string_view text);

/// Form encoding: letters, digits and - _ . ! ~ * ' ( ) stay, a blank becomes "+", any other byte "%XX".
std::string UrlEncodeString(std::string_view text);
/// The reverse. A "%" that two hexadecimal digits don't follow stays.
std::string UrlDecodeString(std::string_view text);

} // namespace talk_base
