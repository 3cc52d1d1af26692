/*
 * Converts between UTF-8 and wide text, one character at a time. On the way in,
 * base::firstCharacterSize cuts off the next character's bytes and decode turns them into a code
 * point. On the way out, encode writes one to four bytes for each. Values past the last code point
 * become the replacement character in both directions.
 */
#include "sdk/util/Utf8.h"

#include "base/Text.h"

namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr wchar_t kLastAscii = 0x7F;
// Needs a wchar_t wider than 16 bits, so that one element holds a whole code point.
constexpr wchar_t kLastCharacter = 0x10FFFF;
constexpr int kBitsPerTailByte = 6;
constexpr int kTailBits = 0x3F;
constexpr int kTailMark = 0x80;

wchar_t decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (bytes.size() == 1)
        return lead <= kLastAscii ? lead : kReplacement;
    // The mask keeps the payload of the lead byte. For C3 A9 it is 0x7F >> 2 = 0x1F, which leaves
    // 3; the tail then gives 3 << 6 | 0x29 = 0xE9.
    wchar_t character = lead & (kLastAscii >> bytes.size());
    for (const char tail : bytes.substr(1))
        character = character << kBitsPerTailByte | (tail & kTailBits);
    return character <= kLastCharacter ? character : kReplacement;
}

void encode(wchar_t character, std::string& text) {
    if (character <= kLastAscii) {
        text += static_cast<char>(character);
        return;
    }
    int tails = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shifted 0xFF80 puts the length marks into the low byte, and the cast drops the rest. For
    // U+20AC there are 2 tails: 0x3FE0 | 2 ends in E2, and the loop adds 82 and AC.
    text += static_cast<char>(0xFF80 >> tails | character >> tails * kBitsPerTailByte);
    while (tails-- > 0)
        text += static_cast<char>(kTailMark | (character >> tails * kBitsPerTailByte & kTailBits));
}

} // namespace

std::wstring utf8_to_wstring(std::string_view text) {
    std::wstring characters;
    while (!text.empty()) {
        // The loop relies on a size of at least 1 and at most what is left; with 0 it would never
        // end.
        const std::size_t size = base::firstCharacterSize(text);
        characters += decode(text.substr(0, size));
        text.remove_prefix(size);
    }
    return characters;
}

std::string wstring_to_utf8(std::wstring_view characters) {
    std::string text;
    // wchar_t may be signed, hence the test for negative values.
    for (const wchar_t character : characters)
        encode(character >= 0 && character <= kLastCharacter ? character : kReplacement, text);
    return text;
}
