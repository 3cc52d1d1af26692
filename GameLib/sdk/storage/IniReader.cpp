/*
 * Turns the text of a settings file into a map from lower-case "section_name" keys to values. Both
 * public readers go through get_data_map, which walks the lines, carries the current section
 * forward and undoes the letter shift piece by piece; a plain file takes the same path with an
 * empty key. Each read also adds to the map that get_value searches, so a read has to come before
 * a lookup, and a second read overwrites equal keys but removes none.
 */
#include "sdk/storage/IniReader.h"

#include "base/Text.h"
#include "engine/storage/FileUtils.h"
#include "log/Log.h"

#include <algorithm>

namespace ulmek {
namespace {

constexpr int kLetters = 26;

enum class Shift { Back = -1, Forward = 1 };

bool isUpper(char character) {
    return character >= 'A' && character <= 'Z';
}

bool isLower(char character) {
    return character >= 'a' && character <= 'z';
}

/// 'a' or 'A', in the letter's own case.
char alphabetOf(char letter) {
    return isLower(letter) ? 'a' : 'A';
}

std::string shiftLetters(std::string_view text, std::string_view key, Shift shift) {
    std::string result(text);
    std::size_t lettersSeen = 0;
    for (char& character : result) {
        if (key.empty() || !(isUpper(character) || isLower(character)))
            continue;
        // Only a letter of the text uses up a key letter: digits, blanks and punctuation stay as
        // they are and don't move the key along.
        const char keyLetter = key[lettersSeen++ % key.size()];
        const int step = static_cast<int>(shift) * (keyLetter - alphabetOf(keyLetter)) % kLetters;
        const char first = alphabetOf(character);
        // Adding kLetters keeps the sum from being negative before the remainder is taken. With
        // the key letter 'b', Back turns 'a' into 0 - 1 + 26 = 25, which is 'z', and Forward turns
        // 'z' into 25 + 1 + 26 = 52, which wraps to 'a'.
        character = static_cast<char>(first + (character - first + step + kLetters) % kLetters);
    }
    return result;
}

} // namespace

IniReader::IniReader(std::string path) : _path(std::move(path)) {}

IniReader::Values IniReader::read_ini_file(std::string_view separator) {
    return get_data_map({}, separator);
}

IniReader::Values IniReader::read_encrypted_file(std::string_view key, std::string_view separator) {
    return get_data_map(key, separator);
}

IniReader::Values IniReader::get_data_map(std::string_view key, std::string_view separator) {
    const std::string text = setLineTerminatingCharacter(engine::FileUtils::getInstance()->getStringFromFile(_path));
    Values found;
    std::string section;
    for (const std::string_view line : base::split(text, '\n')) {
        if (line.empty())
            continue;
        if (line.starts_with('[')) {
            const std::string_view rest = line.substr(1);
            // The section, the name and the value are each unshifted by a call of their own, so
            // the key starts again at its first letter every time. Without a ']' the whole rest of
            // the line is the section.
            section = decrypyt_data(rest.substr(0, rest.find(']')), key);
        } else if (const std::size_t at = line.find(separator); at != std::string_view::npos) {
            // The separator is looked for in the line as stored, which works for one that isn't a
            // letter, since the shift leaves it alone. The first match splits: with "=", "a=b=c"
            // gives the name "a" and the value "b=c".
            const std::string name = make_key(section, trim(decrypyt_data(line.substr(0, at), key)));
            const std::string value = trim(decrypyt_data(line.substr(at + 1), key));
            _values[name] = value;
            found.emplace(name, value);
        } else {
            Log::getInstance()->writeLog(Log::LOG_ERROR, " Line not captured ", std::string(line));
        }
    }
    return found;
}

std::string IniReader::get_value(std::string_view section, std::string_view name, std::string_view defaultValue) const {
    const auto found = _values.find(make_key(section, name));
    return found == _values.end() ? std::string(defaultValue) : found->second;
}

std::string IniReader::make_key(std::string_view section, std::string_view name) {
    return base::toLower(section) + "_" + base::toLower(name);
}

std::string IniReader::trim(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    return std::string(text);
}

std::string IniReader::setLineTerminatingCharacter(std::string text) {
    // A "\r\n" becomes two line ends, and get_data_map skips the empty line between them.
    std::ranges::replace(text, '\r', '\n');
    return text;
}

std::string IniReader::decrypyt_data(std::string_view text, std::string_view key) {
    return shiftLetters(text, key, Shift::Back);
}

std::string IniReader::encrypt_data(std::string_view text, std::string_view key) {
    return shiftLetters(text, key, Shift::Forward);
}

} // namespace ulmek
