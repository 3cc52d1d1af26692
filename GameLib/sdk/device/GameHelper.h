// The game's own platform helper: chip amounts, short names, notifications, mail and vibration.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

class GameHelper {
public:
    static GameHelper* getInstance();

    /// With digit grouping; "0" when Java has no formatter.
    static std::string getChipsInFormat(long long amount);
    /// In lakhs and crores.
    static std::string getChipsInShortFormat(long long amount);

    /// Replaces the first occurrence only, and says whether there was one.
    static bool replace(std::string& text, std::string_view search, std::string_view replacement);
    /// At most `length` characters, the last two of a shortened text being "..". A byte that isn't UTF-8 counts as one.
    static std::string getTrimmedStringWithRange(std::string_view text, int length);
    static bool isDeepLinkUrl(std::string_view text);
    static bool checkIfStringEmptyOrWithOnlyWhiteSpace(std::string_view text);

    /// Queues a message for the top of the screen, where they show one at a time. Main thread only.
    void showMessageNotification(const std::string& text);
    /// Shows the oldest message, unless one is showing.
    void scheduleUpdateMessage();
    /// The showing message's time is up.
    void scheduleUpdateMessage(float elapsed);
    /// Forgets the messages that wait. Call it also once the main loop has ended, which takes the timer of the one
    /// showing: those would otherwise wait for good, and the next message would bring back the oldest.
    void dropMessages();

    /// A system notification.
    static void ShowActionBarNotification(const std::string& title, bool flag, const std::string& text,
                                          const std::string& picturePath);
    static void WriteEmailTo(const std::string& to, const std::string& subject, const std::string& body);
    static void printCrashlyticsLog(const std::string& text);
    static void playVibration();
    static void getLocation();
    /// Saves the next frame as a PNG. A relative name lies under the writable path.
    static void captureScreenshot(std::function<void(bool ok, const std::string& path)> callback,
                                  const std::string& fileName);

    static float getSystemVersion() { return 10.0f; }
    static int getDeviceLayoutSizeType() { return 2; }

private:
    GameHelper() = default;

    std::deque<std::string> _messages;
    /// Whether the front of the queue is the message on screen. It isn't once the background has emptied the queue.
    bool _frontIsShowing = false;
};
