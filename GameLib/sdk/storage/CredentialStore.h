// Passwords and tokens, encrypted at rest.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace ulmek {

/// Safe from any thread. Lives in the writable folder and follows it when it changes; without one, in memory only.
/// A damaged store reads as empty. Never log a value.
class CredentialStore {
public:
    static constexpr std::string_view kFileName = "credentials.bin";
    static constexpr std::string_view kKeyFileName = "credentials.key";

    static CredentialStore* getInstance();

    /// Empty when there is none.
    std::string getStringForKey(std::string_view key);
    /// These write at once, and say whether the change is on disk. If it isn't, it holds until the process ends.
    bool setStringForKey(std::string_view key, std::string_view value);
    bool deleteValueForKey(std::string_view key);

private:
    CredentialStore() = default;

    /// Locks the store, after loading it if the writable folder is a new one.
    std::unique_lock<std::mutex> open();
    void load();
    bool save();

    std::mutex _mutex;
    std::string _folder;
    std::string _key; ///< Empty until it is on disk.
    std::map<std::string, std::string, std::less<>> _values;
    bool _unsaved = false;
};

} // namespace ulmek
