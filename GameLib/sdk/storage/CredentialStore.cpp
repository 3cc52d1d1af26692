#include "sdk/storage/CredentialStore.h"

#include "base/Files.h"
#include "base/Text.h"
#include "log/Log.h"
#include "sdk/storage/SealedBox.h"

#include <fmt/format.h>

namespace ulmek {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr const char* kTag = "CredentialStore";

/// Keys and values in turn, each as "<length>:<bytes>".
std::string serialize(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format("{}:{}{}:{}", key.size(), key, value.size(), value);
    return text;
}

std::optional<std::string> takeField(std::string_view& text) {
    const std::size_t colon = text.find(':');
    const auto size = base::parseNumber<std::size_t>(text.substr(0, colon));
    if (colon == std::string_view::npos || !size || *size >= text.size() - colon)
        return std::nullopt;
    std::string field(text.substr(colon + 1, *size));
    text.remove_prefix(colon + 1 + *size);
    return field;
}

std::optional<Values> parse(std::string_view text) {
    Values values;
    while (!text.empty()) {
        const std::optional<std::string> key = takeField(text);
        const std::optional<std::string> value = takeField(text);
        if (!key || !value)
            return std::nullopt;
        values[*key] = *value;
    }
    return values;
}

} // namespace

CredentialStore* CredentialStore::getInstance() {
    static CredentialStore& instance = *new CredentialStore; // Never destroyed: other threads may outlive main().
    return &instance;
}

std::string CredentialStore::getStringForKey(std::string_view key) {
    const auto lock = open();
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

bool CredentialStore::setStringForKey(std::string_view key, std::string_view value) {
    const auto lock = open();
    std::string& stored = _values[std::string(key)];
    _unsaved |= stored != value;
    stored = value;
    return save();
}

bool CredentialStore::deleteValueForKey(std::string_view key) {
    const auto lock = open();
    _unsaved |= _values.erase(std::string(key)) > 0;
    return save();
}

std::unique_lock<std::mutex> CredentialStore::open() {
    std::unique_lock lock(_mutex);
    if (std::string folder = base::writablePath(); folder != _folder) {
        _folder = std::move(folder);
        load();
    }
    return lock;
}

void CredentialStore::load() {
    const std::filesystem::path folder = _folder;
    _values.clear();
    _unsaved = false;
    _key = base::readFile(folder / kKeyFileName).value_or("");
    if (_key.size() != sealed::kKeySize)
        _key.clear();

    const std::optional<std::string> box = base::readFile(folder / kFileName);
    if (!box)
        return;
    const std::optional<std::string> text = sealed::open(_key, *box);
    if (std::optional<Values> values = text ? parse(*text) : std::nullopt)
        _values = std::move(*values);
    else
        Log::getInstance()->writeLog(Log::LOG_ERROR, kTag, "The stored credentials are damaged; starting without them");
}

bool CredentialStore::save() {
    if (_folder.empty())
        return false;
    if (!_unsaved)
        return true;

    const std::filesystem::path folder = _folder;
    if (_key.empty()) {
        std::string key = sealed::randomBytes(sealed::kKeySize);
        if (base::writeFileAtomically(folder / kKeyFileName, key))
            _key = std::move(key);
    }
    const std::optional<std::string> box = sealed::seal(_key, serialize(_values));
    _unsaved = !box || !base::writeFileAtomically(folder / kFileName, *box);
    if (_unsaved)
        Log::getInstance()->writeLog(Log::LOG_ERROR, kTag, "The credentials can't be saved in %s", _folder.c_str());
    return !_unsaved;
}

} // namespace ulmek
