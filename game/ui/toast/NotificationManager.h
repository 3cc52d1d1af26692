// The stacks of toasts under the top edge.
#pragma once

#include "sdk/Singleton.h"
#include "ui/toast/IncomingNotificationView.h"

/// Plain messages, messages with a callback and challenges each stack by themselves. A challenge is known by its id,
/// the others by their text. A toast shown with `keep` that goes with its scene is remembered for a replay.
class NotificationManager : public ulmek::Singleton<NotificationManager> {
public:
    using Answer = IncomingNotificationView::Answer;
    using Toasts = std::vector<engine::Ref<IncomingNotificationView>>;

    ~NotificationManager();

    // What is on display already isn't shown again. Without a screen, a toast is only remembered.

    /// When three are up, the text replaces that of the oldest.
    void showIncomingMessageView(const std::string& message, int timeToLive, bool keep);
    void showNotificationMessageWithCallBack(const std::string& message, int timeToLive, bool keep,
                                             const std::string& pictureUrl, const Answer& answer,
                                             const std::string& extra);
    void showChallengeNotification(const std::string& playerJid, const std::string& text, const std::string& pictureUrl,
                                   const std::string& challengeId, bool keep, const Answer& answer);
    /// Shows the remembered toasts again, each for its whole time.
    void showPersistingNotifications();

    void removeNotificationMessageFor(const std::string& message);
    void removeNotificationMessageWithCallBack(const std::string& message);
    void removeNotificationChallengeFor(const std::string& challengeId);
    void removeAllNotifications();

    bool iscurrentlyOnDisplay(const std::string& message) const;
    bool isNotificationsMessageWithCallbackOnDisplay(const std::string& message) const;
    bool isChallengeCurrentlyOnDisplay(const std::string& challengeId) const;
    bool pendingChallengeNotifications() const { return !_challenges.toasts.empty(); }

    /// False when the message has replaced an earlier one about the same friend's presence.
    bool filterForOnlineOfflineRepeatedMessages(const std::string& message);
    void updatePlayerAvatars(const std::string& pictureUrl, const std::string& playerId);

    static void autoAdjustNotificationsFor(const Toasts& toasts);
    /// The height of those before `toast`; of all, when it isn't one of them.
    static float getTargetHeightFor(const IncomingNotificationView* toast, const Toasts& toasts);
    float getTargetHeight() const { return getTargetHeightFor(nullptr, _plain.toasts); }
    float getTargetHeightForMessagesWithCallBack() const { return getTargetHeightFor(nullptr, _withCallback.toasts); }
    float getTargetHeightForChallenge() const { return getTargetHeightFor(nullptr, _challenges.toasts); }

private:
    struct persistMessages {
        const std::string& key() const { return message; }

        std::string message;
        int timeToLive;
    };

    struct persistMessagesFromID {
        const std::string& key() const { return message; }

        std::string extra;
        std::string message;
        std::string pictureUrl;
        Answer answer;
        int timeToLive;
    };

    struct PersistNotificationsStruct {
        const std::string& key() const { return challengeId; }

        std::string playerJid;
        std::string text;
        std::string pictureUrl;
        std::string challengeId;
        Answer answer;
    };

    template <class Record>
    struct Stack {
        void remember(Record record);
        /// Makes a toast, lets `present(toast, stackNumber, offset)` show it, and puts it under the others.
        template <class Present>
        void push(Present present);
        void onRemoved(const IncomingNotificationView* toast, bool keep);

        /// Oldest first.
        Toasts toasts;
        std::vector<Record> kept;
    };

    void replaceLeastUrgent(const std::string& message);

    Stack<persistMessages> _plain;
    Stack<persistMessagesFromID> _withCallback;
    Stack<PersistNotificationsStruct> _challenges;
};
