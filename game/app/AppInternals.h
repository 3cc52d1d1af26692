// What the sources of the application object share: its state, the session, the screen on display and the log.
#pragma once

#include "app/AppCore.h"
#include "app/AppState.h"
#include "app/DefaultsKeys.h"
#include "base/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"
#include "talk/CFriend.h"
#include "talk/CFriendStore.h"
#include "talk/CJabber.h"
#include "talk/CMainApp.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace app {

constexpr const char* kLogTag = "ZIRN";
constexpr const char* kMoveLogTag = "HOUSE ERROR FIND :";
constexpr const char* kNoNetworkText = "Network Not Available";
constexpr const char* kDefaultAvatar = "avtar_1.png";
/// What the game server puts before an id of the social network.
constexpr std::string_view kSocialPrefix = "fb_";

/// The social network takes no more recipients at once.
constexpr int kIdsPerAppRequest = 50;

/// How long a timed pop-up stays.
constexpr int kBriefSeconds = 2;
constexpr int kNoticeSeconds = 3;

/// Of the wait of a table that comes before its pictures are ready.
constexpr const char* kTablePicturesTick = "runTableOncePrepared";

inline engine::UserDefault& defaults() {
    return *engine::UserDefault::getInstance();
}

inline ulmek::DeviceHelper& device() {
    return *ulmek::DeviceHelper::getInstance();
}

/// Null unless the screen on display is a T.
template <class T = engine::Node>
T* screenOnDisplay() {
    return engine::scenes().getScreen<T>();
}

/// Null unless the running scene is a T.
template <class T = engine::Scene>
T* runningScene() {
    return dynamic_cast<T*>(engine::scenes().getRunningScene());
}

/// Null before the launch and after the termination.
CJabber* jabber();
bool isLoggedIn();
/// The XMPP domain of the latest login.
std::string sessionDomain();
/// The address of the game service.
std::string gameService();
/// The end of the device id. The whole of it is the guest's password, and must never be shown or sent as text.
std::string publicDeviceId();
/// Runs `start` on the network thread. Dropped unless the session is open.
void sendRequest(std::function<void()> start);

/// A request's callback for a reply that matters only when it is accepted and has a record.
template <class Record>
auto onAccepted(AppCore* app, void (AppCore::*success)(const Record&)) {
    return [=](bool ok, std::unique_ptr<Record> reply) {
        if (ok && reply)
            (app->*success)(*reply);
    };
}

/// A request's callback that hands the record to one of the two.
template <class Record>
auto onReply(AppCore* app, void (AppCore::*success)(const Record&), void (AppCore::*error)(const Record&)) {
    return [=](bool ok, std::unique_ptr<Record> reply) {
        if (reply)
            (app->*(ok ? success : error))(*reply);
    };
}

/// As many of the `count` entries from `start` on as there are.
template <class T>
std::vector<T> slice(const std::vector<T>& all, std::ptrdiff_t start, std::ptrdiff_t count) {
    const auto first = std::clamp<std::ptrdiff_t>(start, 0, std::ssize(all));
    return {all.begin() + first, all.begin() + std::clamp(start + count, first, std::ssize(all))};
}

template <class T>
const T* pointerTo(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

/// Empty unless the download succeeded.
std::string_view downloadedBytes(const ulmek::UResponse* response);

/// The text before the first at sign; all of it when there is none.
std::string userPart(std::string_view id);
/// The text after the first `marker`; all of it when there is none.
std::string after(std::string_view text, std::string_view marker);
std::string orElse(std::string text, std::string fallback);

void logDebug(const std::string& line, const char* tag = kLogTag);
void logError(const std::string& line, const char* tag = kLogTag);

} // namespace app
