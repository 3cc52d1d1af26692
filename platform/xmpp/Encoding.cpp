#include "xmpp/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace talk_base {
namespace {

constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isInAlphabet(char c) {
    return isLetterOrDigit(c) || c == '+' || c == '/';
}

/// `digits` holds alphabet characters only. Bits that fill no whole byte are dropped.
std::string decodeDigits(std::string digits) {
    const std::size_t size = digits.size() * kGroupBytes / kGroupCharacters;
    while (digits.size() % kGroupCharacters != 0)
        digits += 'A';
    std::string bytes(digits.size() / kGroupCharacters * kGroupBytes, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    bytes.resize(size);
    return bytes;
}

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> decodeBase64Strict(std::string_view text) {
    if (text.size() % kGroupCharacters != 0)
        return std::nullopt;
    if (text.ends_with('='))
        text.remove_suffix(text.ends_with("==") ? 2 : 1);
    if (!std::ranges::all_of(text, isInAlphabet))
        return std::nullopt;
    return decodeDigits(std::string(text));
}

std::string decodeBase64Lenient(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), isInAlphabet);
    return decodeDigits(std::move(digits));
}

std::string UrlEncodeString(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isLetterOrDigit(c) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos)
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecodeString(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        if (text[at] == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr == digits.data() + 2) {
            decoded += static_cast<char>(byte);
            at += digits.size();
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

} // namespace talk_base
