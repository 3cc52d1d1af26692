/*
 * Stores and reads booleans, integers and strings in the engine's UserDefault under a combined
 * key. Every setter and getter builds that key with getKey, so a value is found again only with
 * the same key and the same preference name. The object holds no state of its own.
 */
#include "sdk/storage/SharedPreference.h"

#include "engine/storage/UserDefault.h"

namespace ulmek {

using engine::UserDefault;

SharedPreference* SharedPreference::getInstance() {
    static SharedPreference instance;
    return &instance;
}

std::string SharedPreference::getKey(const std::string& key, const std::string& preferenceName) {
    // The key comes first and nothing is put between the two: "level" and "game" give "levelgame".
    // Saved values are filed under this exact text, so another order or a separator would lose
    // sight of them.
    return key + preferenceName;
}

void SharedPreference::setBoolForKey(const std::string& key, bool value, const std::string& preferenceName) {
    UserDefault::getInstance()->setBoolForKey(getKey(key, preferenceName), value);
}

void SharedPreference::setIntegerForKey(const std::string& key, int value, const std::string& preferenceName) {
    UserDefault::getInstance()->setIntegerForKey(getKey(key, preferenceName), value);
}

void SharedPreference::setStringForKey(const std::string& key, const std::string& value,
                                       const std::string& preferenceName) {
    UserDefault::getInstance()->setStringForKey(getKey(key, preferenceName), value);
}

bool SharedPreference::getBoolForKey(const std::string& key, const std::string& preferenceName) const {
    return UserDefault::getInstance()->getBoolForKey(getKey(key, preferenceName));
}

int SharedPreference::getIntegerForKey(const std::string& key, const std::string& preferenceName) const {
    return UserDefault::getInstance()->getIntegerForKey(getKey(key, preferenceName));
}

std::string SharedPreference::getStringForKey(const std::string& key, const std::string& preferenceName) const {
    return UserDefault::getInstance()->getStringForKey(getKey(key, preferenceName));
}

} // namespace ulmek
