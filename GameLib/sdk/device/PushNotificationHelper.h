// Keeps the device's push token and hands it to the game server.
#pragma once

#include <mutex>
#include <string>

namespace ulmek {

/// Safe from any thread.
class PushNotificationHelper {
public:
    static PushNotificationHelper* getInstance();
    /// As at a new launch: forgets the token.
    void reset();

    void OnPushTokenReceived(const std::string& token);
    /// Sends the stored token again, or asks Java for one.
    void EnablePushNotification();
    /// Sends an empty token, and keeps the stored one for a later enable.
    void DisablePushNotification();
    /// Only asks Java.
    void GetPushToken();

private:
    PushNotificationHelper() = default;

    std::mutex _mutex;
    std::string _token;
};

} // namespace ulmek
