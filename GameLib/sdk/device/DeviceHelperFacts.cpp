#include "sdk/device/DeviceHelper.h"

#include "engine/host/Language.h"
#include "sdk/device/GameHooks.h"
#include "sdk/device/HelperJni.h"

#include <array>
#include <cstdlib>

namespace ulmek {
namespace {

/// Unlike base::numberOrZero, a number that is too large becomes the largest one.
long long clampedNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

std::string DeviceHelper::cached(std::string& cache, const std::function<std::string()>& ask) {
    {
        const std::lock_guard lock(_mutex);
        if (!cache.empty())
            return cache;
    }
    std::string value = ask();
    const std::lock_guard lock(_mutex);
    if (!value.empty())
        cache = value;
    return value;
}

std::string DeviceHelper::getAdvertisingId() {
    return cached(_advertisingId, [] {
        getAdvertisingIdJNI();
        return std::string();
    });
}

std::string DeviceHelper::getUserID() const {
    const auto userId = sessionHooks().userId;
    return userId ? userId() : std::string();
}

std::string DeviceHelper::getToken() const {
    const auto token = sessionHooks().token;
    return token ? token() : std::string();
}

std::string DeviceHelper::getAndroidId() {
    return cached(_androidId, getAndroidIdJNI);
}

std::string DeviceHelper::getOperator() {
    return cached(_operator, getOperatorJNI);
}

std::string DeviceHelper::getDeviceModel() {
    return cached(_model, getDeviceModelJNI);
}

std::string DeviceHelper::getDeviceOEM() {
    return cached(_oem, getDeviceOEMJNI);
}

std::string DeviceHelper::getDeviceIdType() const {
    return "androidId";
}

std::string DeviceHelper::getAppSource() const {
    return "PlayStore";
}

std::string DeviceHelper::getDeviceOsVer() const {
    return getDeviceOSVersionJNI();
}

std::string DeviceHelper::getAppName() const {
    return getAppNameJNI();
}

std::string DeviceHelper::getAppVersion() const {
    return getAppVersionJNI();
}

std::string DeviceHelper::getInstallerStoreName() const {
    return getInstallerStoreNameJNI();
}

std::string DeviceHelper::getNetworkType() const {
    return getNetworkTypeJNI();
}

std::string DeviceHelper::getCountry() const {
    return getCountryJNI();
}

std::string DeviceHelper::getAllowedPermissions() const {
    return getAllowedPermissionsJNI();
}

std::string DeviceHelper::getInstalledApplications() const {
    return getInstalledApplicationsJNI();
}

std::string DeviceHelper::getDeviceSizeType() const {
    return getDeviceSizeTypeJNI();
}

std::string DeviceHelper::getCurrencySymbol() const {
    return getCurrencySymbolJNI();
}

std::string DeviceHelper::getCurrencyCode() const {
    return getCurrencyCodeJNI();
}

std::string DeviceHelper::getNumberInFormat(long long number) const {
    return getNumberInFormatJNI(std::to_string(number));
}

std::string DeviceHelper::getNumberInShortFormat(long long number) const {
    return getNumberInShortJNI(std::to_string(number));
}

std::string DeviceHelper::getCurrencyInFormat(long long amount) const {
    return getCurrencySymbol() + getNumberInFormat(amount);
}

std::string DeviceHelper::getCurrencyInFormat(const std::string& amount) const {
    return getCurrencyInFormat(clampedNumber(amount));
}

std::string DeviceHelper::getCurrencyInShortFormat(long long amount) const {
    return getCurrencySymbol() + getNumberInShortFormat(amount);
}

std::string DeviceHelper::getCurrencyInShortFormat(const std::string& amount) const {
    return getCurrencyInShortFormat(clampedNumber(amount));
}

std::string DeviceHelper::getLocaleLanguage() const {
    static constexpr std::array kByLanguage = {"ENGLISH",   "CHINESE",    "FRENCH",   "ITALIAN",   "GERMAN",
                                               "SPANISH",   "DUTCH",      "RUSSIAN",  "KOREAN",    "JAPANESE",
                                               "HUNGARIAN", "PORTUGUESE", "ARABIC",   "NORWEGIAN", "POLISH",
                                               "TURKISH",   "UKRAINIAN",  "ROMANIAN", "BULGARIAN"};
    const auto index = static_cast<std::size_t>(engine::currentLanguage());
    return kByLanguage[index < kByLanguage.size() ? index : 0];
}

bool DeviceHelper::isAppOnForeground() const {
    return isAppOnForegroundJNI();
}

} // namespace ulmek
