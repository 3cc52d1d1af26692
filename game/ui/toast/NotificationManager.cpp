/*
 * Keeps three separate stacks of toasts, each with a list of records from which toasts can be
 * shown again. A show call first stores its record if asked to, leaves early when the same key is
 * already up, and otherwise has Stack::push build the toast, place it below the rest and hook up
 * its removal. When a toast reports that it is going, onRemoved takes it off its stack, drops its
 * record unless it is to be kept, and places the others anew. Offsets are summed from the heights
 * of the toasts before, so the order of a stack is also its order on screen.
 */
#include "ui/toast/NotificationManager.h"

#include "app/AppCore.h"
#include "engine/scene/Scene.h"
#include "xmpp/Jid.h"

#include <algorithm>

using Toasts = NotificationManager::Toasts;

namespace {

// Limits plain messages only; the other two stacks grow freely.
constexpr std::size_t kMostPlainToasts = 3;
/// A toast of this priority or more never gives way before an older one.
constexpr int kUrgentPriority = 200;
// Characters cut from the front of a JID's user part before the rest is used as an id.
constexpr std::size_t kSocialPrefixLength = 3;
// Used both to find the words in a message and to build the whole texts it is compared with, so
// the spelling must match the incoming messages exactly.
constexpr const char* kOnline = "is online";
constexpr const char* kOffline = "is offline";

// Must agree with key() of the records, because onRemoved matches the one against the other.
std::string keyOf(const IncomingNotificationView* toast) {
    return toast->isChallenge() ? toast->getChallengeID() : toast->getMessage();
}

bool shows(const Toasts& toasts, const std::string& key) {
    return std::ranges::find(toasts, key, keyOf) != toasts.end();
}

/// Takes a copy, since a toast leaves its stack as it is removed.
void dismiss(Toasts toasts, const std::string& key) {
    for (IncomingNotificationView* toast : toasts) {
        if (keyOf(toast) == key) {
            // Comes before the removal, since onRemoved drops the record only when it is told not
            // to keep the toast.
            toast->setPersistance(false);
            toast->removeDialog();
        }
    }
}

/// What precedes the words of presence; empty when there are none.
std::string friendPartOf(const std::string& message) {
    // The space before the words stays in the result: "Ann is online" gives "Ann ", to which
    // either ending can be joined directly.
    for (const char* presence : {kOnline, kOffline})
        if (const std::size_t start = message.find(presence); start != std::string::npos)
            return message.substr(0, start);
    return {};
}

} // namespace

// The first record with a key wins. A later one is ignored, even if its time to live or callback
// differs.
template <class Record>
void NotificationManager::Stack<Record>::remember(Record record) {
    if (std::ranges::find(kept, record.key(), &Record::key) == kept.end())
        kept.push_back(std::move(record));
}

template <class Record>
template <class Present>
void NotificationManager::Stack<Record>::push(Present present) {
    // A toast that never enters the screen would never leave its stack.
    const engine::Node* screen = engine::scenes().getScreen();
    if (!screen || !screen->isRunning())
        return;
    // The toast is shown before it joins the stack, so the count and the summed height cover only
    // those above it. With toasts of 80 and 100 up, it gets stack number 2 and offset 180.
    auto* toast = engine::make<IncomingNotificationView>(INCOMING_NOTIFICATION_MESSAGE);
    present(*toast, static_cast<int>(toasts.size()), static_cast<int>(getTargetHeightFor(nullptr, toasts)));
    // The callback holds a pointer to this stack, so the stack must stay where it is for as long
    // as a toast can still report its removal.
    toast->setRemoveCallback([this](IncomingNotificationView* removed, bool keep) { onRemoved(removed, keep); });
    toasts.push_back(toast);
}

template <class Record>
void NotificationManager::Stack<Record>::onRemoved(const IncomingNotificationView* toast, bool keep) {
    // The record goes first, while the toast is still held by the stack and its key can be read.
    if (!keep)
        std::erase_if(kept, [key = keyOf(toast)](const Record& record) { return record.key() == key; });
    if (std::erase(toasts, toast) > 0)
        autoAdjustNotificationsFor(toasts);
}

// Each toast reports its removal to a stack, so this has to happen here, while the stacks still
// exist.
NotificationManager::~NotificationManager() {
    removeAllNotifications();
}

void NotificationManager::showIncomingMessageView(const std::string& message, int timeToLive, bool keep) {
    // Done before the early returns, so that a message which can't be shown now is still there for
    // showPersistingNotifications().
    if (keep)
        _plain.remember({message, timeToLive});
    // The filter is more than a test: it may rewrite a toast. It runs before the limit is checked,
    // so news of a friend's presence goes into that friend's toast and doesn't push out another
    // message.
    if (iscurrentlyOnDisplay(message) || !filterForOnlineOfflineRepeatedMessages(message))
        return;
    if (_plain.toasts.size() >= kMostPlainToasts)
        return replaceLeastUrgent(message);
    _plain.push([&](IncomingNotificationView& toast, int stackNumber, int offset) {
        toast.showIncomingNotification(message, timeToLive, stackNumber, offset);
    });
}

// Capping the priority at 200 makes all urgent toasts equal, and the minimum takes the first of
// equals, which is the oldest. Priorities 250, 300 and 200 pick the first toast; 250, 300 and 150
// pick the third.
void NotificationManager::replaceLeastUrgent(const std::string& message) {
    const auto urgency = [](const IncomingNotificationView* toast) {
        return std::min(toast->getPriority(), kUrgentPriority);
    };
    std::ranges::min(_plain.toasts, {}, urgency)->updateNotification(message);
    // The toasts below are placed by the height this one has with its new text.
    autoAdjustNotificationsFor(_plain.toasts);
}

// With "Ann is online" up, "Ann is offline" yields the name "Ann ", matches that toast and
// replaces its text. A message without words of presence yields an empty name, and so could only
// match a toast that consists of those bare words.
bool NotificationManager::filterForOnlineOfflineRepeatedMessages(const std::string& message) {
    const std::string name = friendPartOf(message);
    for (IncomingNotificationView* toast : _plain.toasts) {
        if (toast->getMessage() == name + kOnline || toast->getMessage() == name + kOffline) {
            toast->updateNotification(message);
            return false;
        }
    }
    return true;
}

void NotificationManager::showNotificationMessageWithCallBack(const std::string& message, int timeToLive, bool keep,
                                                              const std::string& pictureUrl, const Answer& answer,
                                                              const std::string& extra) {
    // The values follow the order of the record's fields, which is not that of the parameters.
    if (keep)
        _withCallback.remember({extra, message, pictureUrl, answer, timeToLive});
    if (isNotificationsMessageWithCallbackOnDisplay(message))
        return;
    _withCallback.push([&](IncomingNotificationView& toast, int stackNumber, int offset) {
        toast.showIncomingNotificationWithCallBack(message, timeToLive, stackNumber, offset, pictureUrl, answer, extra);
    });
}

void NotificationManager::showChallengeNotification(const std::string& playerJid, const std::string& text,
                                                    const std::string& pictureUrl, const std::string& challengeId,
                                                    bool keep, const Answer& answer) {
    if (keep)
        _challenges.remember({playerJid, text, pictureUrl, challengeId, answer});
    // Goes by id, so two challenges with the same text can be up together.
    if (isChallengeCurrentlyOnDisplay(challengeId))
        return;
    _challenges.push([&](IncomingNotificationView& toast, int stackNumber, int offset) {
        toast.showChallengeNotification(playerJid, text, stackNumber, challengeId, answer, offset);
    });
}

// Every key passed on here is already in its list, so remember() adds nothing. That matters,
// because growing a list while it is being looped over would invalidate the loop.
void NotificationManager::showPersistingNotifications() {
    for (const PersistNotificationsStruct& kept : _challenges.kept) {
        const std::string user = buzz::Jid(kept.playerJid).node();
        // A user part of three characters or fewer leaves no id, so that challenge is passed over
        // but stays remembered. From "abc42" the id is "42".
        if (user.size() <= kSocialPrefixLength)
            continue;
        const std::string url = AppCore::getDelegate()->getFacebookURLForID(user.substr(kSocialPrefixLength));
        showChallengeNotification(kept.playerJid, kept.text, url, kept.challengeId, true, kept.answer);
    }
    for (const persistMessages& kept : _plain.kept)
        showIncomingMessageView(kept.message, kept.timeToLive, true);
    for (const persistMessagesFromID& kept : _withCallback.kept)
        showNotificationMessageWithCallBack(kept.message, kept.timeToLive, true, kept.pictureUrl, kept.answer,
                                            kept.extra);
}

void NotificationManager::removeNotificationMessageFor(const std::string& message) {
    dismiss(_plain.toasts, message);
}

void NotificationManager::removeNotificationMessageWithCallBack(const std::string& message) {
    dismiss(_withCallback.toasts, message);
}

void NotificationManager::removeNotificationChallengeFor(const std::string& challengeId) {
    dismiss(_challenges.toasts, challengeId);
}

// Works on copies, since each removal takes a toast out of the stack itself. Unlike dismiss(), it
// leaves the toasts' persistence alone, so those marked to be kept can return in a replay.
void NotificationManager::removeAllNotifications() {
    for (const Toasts& copy : {_challenges.toasts, _plain.toasts, _withCallback.toasts})
        for (IncomingNotificationView* toast : copy)
            toast->removeDialog();
}

bool NotificationManager::iscurrentlyOnDisplay(const std::string& message) const {
    return shows(_plain.toasts, message);
}

bool NotificationManager::isNotificationsMessageWithCallbackOnDisplay(const std::string& message) const {
    return shows(_withCallback.toasts, message);
}

bool NotificationManager::isChallengeCurrentlyOnDisplay(const std::string& challengeId) const {
    return shows(_challenges.toasts, challengeId);
}

// Goes through the whole stack, as one player may have several challenges up.
void NotificationManager::updatePlayerAvatars(const std::string& pictureUrl, const std::string& playerId) {
    for (IncomingNotificationView* toast : _challenges.toasts)
        if (toast->getPlayerID() == playerId)
            toast->updatePlayerPicture(pictureUrl, playerId);
}

void NotificationManager::autoAdjustNotificationsFor(const Toasts& toasts) {
    for (IncomingNotificationView* toast : toasts) {
        // Stops a slide still under way, which would otherwise compete with the new position.
        toast->stopAllActions();
        toast->adjustPosition(getTargetHeightFor(toast, toasts));
    }
}

// Heights of 80, 100 and 60 give offsets 0, 80 and 180. Null matches no toast, so it gives 240,
// the place for the next one.
float NotificationManager::getTargetHeightFor(const IncomingNotificationView* toast, const Toasts& toasts) {
    float height = 0;
    for (const IncomingNotificationView* above : toasts) {
        if (above == toast)
            break;
        height += above->getNotificationHeight();
    }
    return height;
}
