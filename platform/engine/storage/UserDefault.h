// The key-value store of the player's preferences.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

/// Safe from any thread. Lives in the writable folder and follows it when it changes; without one, in memory only.
/// A missing key, or a value that isn't of the kind asked for, reads as the fallback.
class UserDefault {
public:
    static constexpr std::string_view kFileName = "user_defaults.txt";
    /// Added to the name of a file that couldn't be understood.
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    static UserDefault* getInstance();

    bool getBoolForKey(std::string_view key, bool fallback = false);
    int getIntegerForKey(std::string_view key, int fallback = 0);
    double getDoubleForKey(std::string_view key, double fallback = 0);
    std::string getStringForKey(std::string_view key, std::string_view fallback = {});
    bool hasKey(std::string_view key);

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);
    void deleteValueForKey(std::string_view key);

    /// Writes the changes now, and says whether they are on disk. The main loop also does so after every frame.
    bool flush();

private:
    UserDefault() = default;

    /// Locks the store, after loading it if the writable folder is a new one.
    std::unique_lock<std::mutex> open();
    void load();
    bool save();

    std::mutex _mutex;
    std::string _folder;
    std::map<std::string, std::string, std::less<>> _values;
    bool _changed = false;
};

} // namespace engine
