// The stacks of toasts under the top edge.
#pragma once

#include <functional>
#include <string>

class NotificationManager {
public:
    using Answer = std::function<void(bool)>;

    static NotificationManager* getInstance();
    void showNotificationMessageWithCallBack(const std::string& message, int timeToLive, bool keep,
                                             const std::string& pictureUrl, const Answer& answer,
                                             const std::string& extra);
    void showChallengeNotification(const std::string& playerJid, const std::string& text, const std::string& pictureUrl,
                                   const std::string& challengeId, bool keep, const Answer& answer);
    void showPersistingNotifications();
    void removeNotificationMessageFor(const std::string& message);
    void removeNotificationMessageWithCallBack(const std::string& message);
    void removeNotificationChallengeFor(const std::string& challengeId);
    void removeAllNotifications();
};
