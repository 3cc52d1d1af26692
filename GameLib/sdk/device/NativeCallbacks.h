// What the Java side calls, in plain C++. The JNI exports and the desktop both end here, on any thread.
#pragma once

#include <map>
#include <string>

namespace ulmek::native {

void reachabilityCallback(bool reachable);
void deepIntegratedMessageRecieved(const std::map<std::string, std::string>& values);
void deviceIdCb(bool ok, const std::string& id);
void onLocationUpdate(bool ok, const std::string& latitude, const std::string& longitude);
void externalStorageImageCb(bool ok, const std::string& path);
void advertisingIdReceived(const std::string& id);
void attributionTrack(const std::string& referral);

/// Runs the main thread's queue on the caller. Only while the main loop is paused.
void onBackgroundHandlerCallback();
void onSafeAreaFromJava(int top, int bottom, int left, int right);
void onPushTokenFromJava(const std::string& token);

} // namespace ulmek::native
