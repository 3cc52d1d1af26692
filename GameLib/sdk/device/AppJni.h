// One function for each static method of the app's own Java classes. A missing method does nothing.
#pragma once

#include <string>

namespace ulmek {

/// These two give "0" when the method is missing.
std::string getNoFormaterFor(const std::string& amount);
std::string getNoFormaterForLorC(const std::string& amount);

void Vibrate();
void getPushToken_JNI();
void getDeviceLocationJNI();
/// The Java method takes no argument, so the text stops at the door.
void printCrashlyticsLogJNI(const std::string& text);
void WriteEmailToJNI(const std::string& to, const std::string& subject, const std::string& body);
void showTopAnimatedNotificationWithMessageJNI(const std::string& text);
void ShowActionBarNotificationJNI(const std::string& title, const std::string& text, const std::string& picturePath,
                                  bool flag);

} // namespace ulmek
