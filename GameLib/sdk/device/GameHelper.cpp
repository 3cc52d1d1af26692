#include "sdk/device/GameHelper.h"

#include "base/Files.h"
#include "base/MainQueue.h"
#include "base/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/host/Offscreen.h"
#include "engine/host/View.h"
#include "sdk/device/AppJni.h"
#include "sdk/device/GameHooks.h"

#include <algorithm>

namespace {

constexpr float kMessageSeconds = 3.0f;
constexpr std::string_view kMessageTimer = "topMessage";

std::string formatChips(std::string (*format)(const std::string&), long long amount) {
    engine::debugLog("Android getChipsInShortFormat");
    std::string text = format(std::to_string(amount));
    GameHelper::replace(text, "US", "");
    return text;
}

std::string_view firstCharacters(std::string_view text, int count) {
    std::size_t size = 0;
    for (; count > 0 && size < text.size(); --count)
        size += base::firstCharacterSize(text.substr(size));
    return text.substr(0, size);
}

} // namespace

GameHelper* GameHelper::getInstance() {
    static GameHelper instance;
    return &instance;
}

std::string GameHelper::getChipsInFormat(long long amount) {
    return formatChips(ulmek::getNoFormaterFor, amount);
}

std::string GameHelper::getChipsInShortFormat(long long amount) {
    return formatChips(ulmek::getNoFormaterForLorC, amount);
}

bool GameHelper::replace(std::string& text, std::string_view search, std::string_view replacement) {
    const std::size_t at = text.find(search);
    if (at == std::string::npos)
        return false;
    text.replace(at, search.size(), replacement);
    return true;
}

std::string GameHelper::getTrimmedStringWithRange(std::string_view text, int length) {
    constexpr int kDots = 2;
    if (firstCharacters(text, length).size() == text.size())
        return std::string(text);
    const int dots = std::clamp(length, 0, kDots);
    return std::string(firstCharacters(text, length - dots)).append(static_cast<std::size_t>(dots), '.');
}

bool GameHelper::isDeepLinkUrl(std::string_view text) {
    return text.find("intent://") != std::string_view::npos || text.find("ulmekvexlo://") != std::string_view::npos;
}

bool GameHelper::checkIfStringEmptyOrWithOnlyWhiteSpace(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

void GameHelper::showMessageNotification(const std::string& text) {
    if (text.empty())
        return;
    if (const auto isInBackground = ulmek::appHooks().isInBackground; isInBackground && isInBackground()) {
        dropMessages();
        return;
    }
    _messages.push_back(text);
    scheduleUpdateMessage();
}

void GameHelper::scheduleUpdateMessage() {
    if (_messages.empty() || engine::scheduler().isScheduled(this, kMessageTimer))
        return;
    _frontIsShowing = true;
    ulmek::showTopAnimatedNotificationWithMessageJNI(_messages.front());
    engine::scheduler().schedule(this, kMessageTimer, kMessageSeconds,
                                 [this](float elapsed) { scheduleUpdateMessage(elapsed); });
}

void GameHelper::scheduleUpdateMessage(float) {
    if (_frontIsShowing)
        _messages.pop_front();
    _frontIsShowing = false;
    engine::scheduler().unschedule(this, kMessageTimer);
    scheduleUpdateMessage();
}

void GameHelper::dropMessages() {
    _messages.clear();
    _frontIsShowing = false;
}

void GameHelper::ShowActionBarNotification(const std::string& title, bool flag, const std::string& text,
                                           const std::string& picturePath) {
    ulmek::ShowActionBarNotificationJNI(title, text, picturePath, flag);
}

void GameHelper::WriteEmailTo(const std::string& to, const std::string& subject, const std::string& body) {
    ulmek::WriteEmailToJNI(to, subject, body);
}

void GameHelper::printCrashlyticsLog(const std::string& text) {
    ulmek::printCrashlyticsLogJNI(text);
}

void GameHelper::playVibration() {
    ulmek::Vibrate();
}

void GameHelper::getLocation() {
    ulmek::getDeviceLocationJNI();
}

void GameHelper::captureScreenshot(std::function<void(bool ok, const std::string& path)> callback,
                                   const std::string& fileName) {
    base::MainQueue::post([callback = std::move(callback), fileName] {
        const std::string path = std::filesystem::path(base::writablePath()) / fileName;
        const engine::Size size = engine::visibleSize();
        engine::Offscreen screen(static_cast<int>(size.width), static_cast<int>(size.height));
        const bool ok = screen.capture().saveToFile(path);
        if (callback)
            callback(ok, path);
    });
}
