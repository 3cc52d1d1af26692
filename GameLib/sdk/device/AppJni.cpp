#include "sdk/device/AppJni.h"

#include "java/Java.h"

namespace ulmek {
namespace {

using java::kAppActivity;

std::string formatWith(std::string_view method, const std::string& amount) {
    return java::callStaticFor<std::string>({java::kNumberFormatter, method, "(Ljava/lang/String;)Ljava/lang/String;"},
                                            {amount}, "0");
}

} // namespace

std::string getNoFormaterFor(const std::string& amount) {
    return formatWith("formatNumber", amount);
}

std::string getNoFormaterForLorC(const std::string& amount) {
    return formatWith("getNumInLakhOrCrore", amount);
}

void Vibrate() {
    java::callStatic({java::kSoundUtil, "vibrate", "()V"});
}

void getPushToken_JNI() {
    java::callStatic({java::kPushHelper, "getPushToken", "()V"});
}

void getDeviceLocationJNI() {
    java::callStatic({kAppActivity, "getLocation", "()V"});
}

void printCrashlyticsLogJNI(const std::string& text) {
    java::callStatic({kAppActivity, "printCrashlyticsLog", "()Ljava/lang/String;"}, {text});
}

void WriteEmailToJNI(const std::string& to, const std::string& subject, const std::string& body) {
    java::callStatic({kAppActivity, "WriteEmailTo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                     {to, subject, body});
}

void showTopAnimatedNotificationWithMessageJNI(const std::string& text) {
    java::callStatic({kAppActivity, "showTopAnimatedNotificationWithMessage", "(Ljava/lang/String;)V"}, {text});
}

void ShowActionBarNotificationJNI(const std::string& title, const std::string& text, const std::string& picturePath,
                                  bool flag) {
    java::callStatic(
        {kAppActivity, "generateNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V"},
        {title, text, picturePath, flag});
}

} // namespace ulmek
