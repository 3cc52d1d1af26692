// User defaults, with keys scoped by a preference name.
#pragma once

#include <string>

namespace ulmek {

// Holds no values itself; each call goes straight to the engine's user defaults.
class SharedPreference {
public:
    static SharedPreference* getInstance();

    // The getters and setters all use this form, which makes it the name to look for in the user
    // defaults themselves.
    static std::string getKey(const std::string& key, const std::string& preferenceName);

    void setBoolForKey(const std::string& key, bool value, const std::string& preferenceName);
    void setIntegerForKey(const std::string& key, int value, const std::string& preferenceName);
    void setStringForKey(const std::string& key, const std::string& value, const std::string& preferenceName);

    // The getters take no default: for a missing key, the answer is the one UserDefault gives.
    bool getBoolForKey(const std::string& key, const std::string& preferenceName) const;
    int getIntegerForKey(const std::string& key, const std::string& preferenceName) const;
    std::string getStringForKey(const std::string& key, const std::string& preferenceName) const;
};

} // namespace ulmek
