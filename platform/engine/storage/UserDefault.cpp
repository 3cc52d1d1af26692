/*
 * Keeps settings as text in a map, backed by one file in the writable folder. Each access goes
 * through open(), which locks the mutex and loads that folder's file when the folder has changed;
 * numbers and booleans are converted on top of the string methods. Setters change memory only: the
 * file is written by flush(), or by open() before it turns to another folder. load() and save()
 * expect the lock to be held already.
 */
#include "engine/storage/UserDefault.h"

#include "base/Files.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace engine {
namespace {

// One "key=value" a line. The last line tells a whole file from one that was cut short.
constexpr std::string_view kFirstLine = "user defaults 1\n";
constexpr std::string_view kLastLine = "end\n";

// Escapes what the format itself uses: "a=b" becomes "a%3Db", and a line break "%0A".
std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Without the cast, bytes above 127 would be negative where char is signed, and UTF-8 text
        // would be escaped too.
        if (c == '%' || c == '=' || static_cast<unsigned char>(c) < ' ')
            escaped += fmt::format("%{:02X}", static_cast<int>(c));
        else
            escaped += c;
    }
    return escaped;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = text[i];
        if (c == '%') {
            const char* digits = text.data() + i + 1;
            // Both digits must be there and be hexadecimal: in "%4G" from_chars stops after the 4,
            // and the text is refused.
            if (i + 2 >= text.size() || std::from_chars(digits, digits + 2, c, 16).ptr != digits + 2)
                return std::nullopt;
            i += 2;
        }
        plain += static_cast<char>(c);
    }
    return plain;
}

// On false, values may hold the lines read so far, which load() clears. Of a repeated key the last
// line counts.
bool parse(std::string_view text, std::map<std::string, std::string, std::less<>>& values) {
    if (!text.starts_with(kFirstLine))
        return false;
    text.remove_prefix(kFirstLine.size());
    while (text != kLastLine) {
        const std::size_t end = text.find('\n');
        const std::size_t equals = text.find('=');
        // npos is the largest value, so a line without "=" fails here as well.
        if (end == std::string_view::npos || equals > end)
            return false;
        auto key = unescape(text.substr(0, equals));
        auto value = unescape(text.substr(equals + 1, end - equals - 1));
        if (!key || !value)
            return false;
        values[std::move(*key)] = std::move(*value);
        text.remove_prefix(end + 1);
    }
    return true;
}

// Moves a file that doesn't parse out of the way of the next save, under the first free name: the
// stem alone, then with 2, 3 and so on.
void setAside(const std::string& path) {
    const std::string stem = path + std::string(UserDefault::kDamagedSuffix);
    std::string name = stem;
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(name, error); ++copy)
        name = fmt::format("{}{}", stem, copy);
    std::filesystem::rename(path, name, error);
}

} // namespace

UserDefault* UserDefault::getInstance() {
    static auto* instance = new UserDefault; // Never destroyed: other threads may read while the process ends.
    return instance;
}

// Stored text other than the two words, such as "1", gives the fallback.
bool UserDefault::getBoolForKey(std::string_view key, bool fallback) {
    const std::string text = getStringForKey(key);
    return text == "true" || (text != "false" && fallback);
}

int UserDefault::getIntegerForKey(std::string_view key, int fallback) {
    return base::parseNumber<int>(getStringForKey(key)).value_or(fallback);
}

double UserDefault::getDoubleForKey(std::string_view key, double fallback) {
    return base::parseNumber<double>(getStringForKey(key)).value_or(fallback);
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) {
    const auto lock = open();
    const auto found = _values.find(key);
    // Returned as a copy, since the entry may change once the lock is released.
    return found == _values.end() ? std::string(fallback) : found->second;
}

bool UserDefault::hasKey(std::string_view key) {
    const auto lock = open();
    return _values.contains(key);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(std::string_view key, int value) {
    setStringForKey(key, std::to_string(value));
}

void UserDefault::setDoubleForKey(std::string_view key, double value) {
    setStringForKey(key, fmt::format("{}", value)); // The shortest text that reads back as the same double.
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    const auto lock = open();
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // A new key counts as a change even with an empty value, which equals the entry just made.
    // Setting the same value again causes no write.
    _changed |= added || entry->second != value;
    entry->second = value;
}

void UserDefault::deleteValueForKey(std::string_view key) {
    const auto lock = open();
    _changed |= _values.erase(std::string(key)) > 0;
}

bool UserDefault::flush() {
    const auto lock = open();
    return save();
}

// The caller holds the lock for as long as it keeps the result. save() must come first, while
// _folder and _values still belong to the old folder.
std::unique_lock<std::mutex> UserDefault::open() {
    std::unique_lock lock(_mutex);
    if (std::string folder = base::writablePath(); folder != _folder) {
        save();
        _folder = std::move(folder);
        load();
    }
    return lock;
}

void UserDefault::load() {
    _values.clear();
    _changed = false;
    const std::string path = _folder + std::string(kFileName);
    std::error_code error;
    if (_folder.empty() || !std::filesystem::exists(path, error))
        return;
    if (!parse(base::readFile(path).value_or(""), _values)) {
        _values.clear();
        setAside(path);
    }
}

// True means that nothing is left to write. Without a folder, changes stay pending.
bool UserDefault::save() {
    if (!_changed || _folder.empty())
        return !_changed;
    std::string text(kFirstLine);
    for (const auto& [key, value] : _values)
        text += fmt::format("{}={}\n", escape(key), escape(value));
    text += kLastLine;
    // A failed write leaves _changed set, so the next flush() tries again.
    _changed = !base::writeFileAtomically(_folder + std::string(kFileName), text);
    return !_changed;
}

} // namespace engine
