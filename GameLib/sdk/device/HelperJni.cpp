#include "sdk/device/HelperJni.h"

#include "java/Java.h"
#include "log/Log.h"

namespace ulmek {
namespace {

using java::kDeviceHelper;

bool flagOf(std::string_view method) {
    return java::callStaticFor<bool>({kDeviceHelper, method, "()Z"});
}

std::string textOf(std::string_view method) {
    return java::callStaticFor<std::string>({kDeviceHelper, method, "()Ljava/lang/String;"});
}

std::string textOf(std::string_view method, const std::string& argument) {
    return java::callStaticFor<std::string>({kDeviceHelper, method, "(Ljava/lang/String;)Ljava/lang/String;"},
                                            {argument});
}

} // namespace

bool isNetworkAvailableAndroidJNI() {
    return flagOf("isNetworkAvailable");
}

bool isAppOnForegroundJNI() {
    return flagOf("isAppOnForeground");
}

std::string getDeviceIdJNI(bool flag) {
    return java::callStaticFor<std::string>({kDeviceHelper, "getDeviceId", "(Z)Ljava/lang/String;"}, {flag});
}

std::string getAndroidIdJNI() {
    return textOf("getAndroidId");
}

std::string getAppNameJNI() {
    return textOf("getApplicationName");
}

std::string getAppVersionJNI() {
    return textOf("getAppVersionName");
}

std::string getInstalledApplicationsJNI() {
    return textOf("getInstalledApplications");
}

std::string getInstallerStoreNameJNI() {
    return textOf("getInstallerStoreName");
}

std::string getAllowedPermissionsJNI() {
    return textOf("getAllowedPermissions");
}

std::string getDeviceSizeTypeJNI() {
    return textOf("getLayOutSizeType");
}

std::string getDeviceOEMJNI() {
    return textOf("getDeviceOEM");
}

std::string getDeviceModelJNI() {
    return textOf("getDeviceModel");
}

std::string getDeviceOSVersionJNI() {
    return textOf("getDeviceOSVersion");
}

std::string getOperatorJNI() {
    return textOf("getOperator");
}

std::string getNetworkTypeJNI() {
    return textOf("getNetworkType");
}

std::string getCountryJNI() {
    return textOf("getCountry");
}

std::string getCurrencySymbolJNI() {
    return textOf("getCurrencySymbol");
}

std::string getCurrencyCodeJNI() {
    return textOf("getCurrencyCode");
}

std::string getNumberInFormatJNI(const std::string& number) {
    return textOf("getNumberInFormat", number);
}

std::string getNumberInShortJNI(const std::string& number) {
    return textOf("getNumberInShort", number);
}

java::StringMap getKeyValueFromUrlJNI(const std::string& url) {
    return java::callStaticFor<java::StringMap>(
        {kDeviceHelper, "getKeyValueFromUrl", "(Ljava/lang/String;)Lorg/json/JSONObject;"}, {url});
}

void getAdvertisingIdJNI() {
    java::callStatic({kDeviceHelper, "getAdvertisingId", "()V"});
}

void getLocationJNI() {
    java::callStatic({kDeviceHelper, "getLocation", "()V"});
}

void saveAndGetImagePathInExternalStorageJNI(const std::string& image) {
    java::callStatic({kDeviceHelper, "saveAndGetExternalImagePath", "(Ljava/lang/String;)V"}, {image});
}

void zipFilesJNI(const java::StringList& files, const std::string& archive) {
    if (java::callStatic({kDeviceHelper, "zip", "([Ljava/lang/String;Ljava/lang/String;)V"}, {files, archive}))
        Log::getInstance()->writeLog(Log::LOG_ERROR, "Zip", "Method Found");
}

void sendMailJNI(const std::string& to, const std::string& subject, const std::string& body,
                 const std::string& attachment) {
    java::callStatic(
        {kDeviceHelper, "WriteEmailTo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {to, subject, body, attachment});
}

} // namespace ulmek
