/*
 * Decodes UTF-8 character by character and encodes it again. length() and printable() both walk
 * the text with next(), and printable() writes the results back through append(), so malformed
 * input comes out as valid text with replacement characters.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr int kBitsPerByte = 6;
constexpr unsigned kPayload = 0x3F;
constexpr unsigned kContinuation = 0x80;
/// The first character that takes one, two and three bytes after its first.
constexpr std::array<char32_t, 3> kFirstWithTail{0x80, 0x800, 0x10000};

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & ~kPayload) == kContinuation;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

// The offset must lie inside the text. After a broken sequence only its first byte is passed, so
// the bytes behind it are read afresh.
char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < kContinuation)
        return lead;
    // The leading ones count the bytes: 0xE2 has three, so two follow. A stray continuation byte
    // has one, which gives 0.
    const std::size_t tail = std::countl_one(lead) - 1;
    if (tail == 0 || tail > kFirstWithTail.size() || offset + tail > text.size())
        return kReplacement;
    // Keeps the lead's own bits. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & kPayload >> tail;
    for (const char byte : text.substr(offset, tail)) {
        if (!continues(byte))
            return kReplacement;
        code = code << kBitsPerByte | (byte & kPayload);
    }
    offset += tail;
    // Refuses forms longer than needed, such as C0 80 for 0, and surrogates. These are passed
    // whole.
    return code >= kFirstWithTail[tail - 1] && isCharacter(code) ? code : kReplacement;
}

std::size_t previous(std::string_view text, std::size_t offset) {
    while (offset > 0 && continues(text[--offset])) {
    }
    return offset;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        next(text, offset);
    return count;
}

void append(std::string& text, char32_t character) {
    if (!isCharacter(character))
        character = kReplacement;
    int tail = 0;
    for (const char32_t first : kFirstWithTail)
        tail += character >= first;
    // For two more bytes the shift gives 0x3FE0, of which the cast keeps E0, the mark of a
    // three-byte lead.
    const unsigned leadMarks = tail == 0 ? 0 : 0xFF80 >> tail;
    text += static_cast<char>(leadMarks | character >> tail * kBitsPerByte);
    while (tail-- > 0)
        text += static_cast<char>(kContinuation | (character >> tail * kBitsPerByte & kPayload));
}

std::string printable(std::string_view text) {
    constexpr char32_t kDelete = 0x7F;
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = next(text, offset);
        // A carriage return is dropped, so a CR LF pair becomes a single line feed.
        if (character == '\t')
            result += ' ';
        else if (character == '\n' || (character >= ' ' && character != kDelete))
            append(result, character);
    }
    return result;
}

} // namespace engine::utf8
