// One function for each static method of the maker's Java helper. A missing method gives an empty result.
#pragma once

#include "java/Value.h"

namespace ulmek {

bool isNetworkAvailableAndroidJNI();
bool isAppOnForegroundJNI();

std::string getAndroidIdJNI();
std::string getDeviceIdJNI(bool flag);
std::string getAppNameJNI();
std::string getAppVersionJNI();
std::string getInstalledApplicationsJNI();
std::string getInstallerStoreNameJNI();
std::string getAllowedPermissionsJNI();
std::string getDeviceSizeTypeJNI();
std::string getDeviceOEMJNI();
std::string getDeviceModelJNI();
std::string getDeviceOSVersionJNI();
std::string getOperatorJNI();
std::string getNetworkTypeJNI();
std::string getCountryJNI();

std::string getCurrencySymbolJNI();
std::string getCurrencyCodeJNI();
std::string getNumberInFormatJNI(const std::string& number);
std::string getNumberInShortJNI(const std::string& number);
java::StringMap getKeyValueFromUrlJNI(const std::string& url);

/// These three answer later, through NativeCallbacks.h.
void getAdvertisingIdJNI();
void getLocationJNI();
void saveAndGetImagePathInExternalStorageJNI(const std::string& image);

void zipFilesJNI(const java::StringList& files, const std::string& archive);
void sendMailJNI(const std::string& to, const std::string& subject, const std::string& body,
                 const std::string& attachment);

} // namespace ulmek
