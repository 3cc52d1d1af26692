#include "sdk/device/NativeCallbacks.h"

#include "sdk/device/BackgroundRunner.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHooks.h"
#include "sdk/device/PushNotificationHelper.h"

namespace ulmek::native {

void reachabilityCallback(bool reachable) {
    DeviceHelper::getInstance()->OnNetworkReachabilityChange(reachable);
}

void deepIntegratedMessageRecieved(const std::map<std::string, std::string>& values) {
    DeviceHelper::getInstance()->onMessageFromIntentRecieved(values);
}

void deviceIdCb(bool ok, const std::string& id) {
    DeviceHelper::getInstance()->onDeviceIdRcvd(ok, id);
}

void onLocationUpdate(bool ok, const std::string& latitude, const std::string& longitude) {
    DeviceHelper::getInstance()->updateLocation(ok, latitude, longitude);
}

void externalStorageImageCb(bool ok, const std::string& path) {
    DeviceHelper::getInstance()->onExternalPathReceived(ok, path);
}

void advertisingIdReceived(const std::string& id) {
    DeviceHelper::getInstance()->onAdvertisingIdReceived(id);
}

void attributionTrack(const std::string& referral) {
    if (const auto track = appHooks().trackAttribution)
        track(referral);
}

void onBackgroundHandlerCallback() {
    BackgroundRunner::FlushAllEvents();
}

void onSafeAreaFromJava(int top, int bottom, int left, int right) {
    if (const auto setSafeArea = appHooks().setSafeArea)
        setSafeArea(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                    static_cast<float>(bottom));
}

void onPushTokenFromJava(const std::string& token) {
    PushNotificationHelper::getInstance()->OnPushTokenReceived(token);
}

} // namespace ulmek::native
