#include "sdk/device/PushNotificationHelper.h"

#include "sdk/device/AppJni.h"
#include "sdk/device/GameHooks.h"

namespace ulmek {
namespace {

void sendToServer(const std::string& token) {
    if (const auto setPushToken = sessionHooks().setPushToken)
        setPushToken(token);
}

} // namespace

PushNotificationHelper* PushNotificationHelper::getInstance() {
    static PushNotificationHelper& instance = *new PushNotificationHelper; // Never destroyed: Java threads call in.
    return &instance;
}

void PushNotificationHelper::reset() {
    const std::lock_guard lock(_mutex);
    _token.clear();
}

void PushNotificationHelper::OnPushTokenReceived(const std::string& token) {
    {
        const std::lock_guard lock(_mutex);
        _token = token;
    }
    sendToServer(token);
}

void PushNotificationHelper::EnablePushNotification() {
    std::unique_lock lock(_mutex);
    const std::string token = _token;
    lock.unlock();
    if (token.empty())
        GetPushToken();
    else
        sendToServer(token);
}

void PushNotificationHelper::DisablePushNotification() {
    sendToServer({});
}

void PushNotificationHelper::GetPushToken() {
    getPushToken_JNI();
}

} // namespace ulmek
