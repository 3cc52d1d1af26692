/*
 * Keeps the schedule of rating prompts in the user defaults, so it outlasts a restart. A reported
 * launch is counted, the rated mark is cleared if the version has changed, and then the rule
 * decides whether to open the dialog. A prompt that was shown moves the due time on and restarts
 * the launch count.
 */
#include "screens/rating/ApplicationRatingManager.h"

#include "app/AppCore.h"
#include "engine/storage/UserDefault.h"
#include "screens/rating/ApplicationRatingLayer.h"
#include "sdk/device/DeviceHelper.h"

namespace {

constexpr const char* kLaunchCountKey = "kARMAppLaunchesCount";
constexpr const char* kVersionKey = "kARMCurrentAppVersion";
constexpr const char* kRatedKey = "kARMRatedCurrentVersion";
constexpr const char* kConfiguredKey = "kARMApplicationConfigured";
constexpr const char* kNextPromptKey = "kARMNextPromptTime";
constexpr const char* kLastPromptKey = "kARMLastPromptTime";

constexpr int kLaunchesPerPrompt = 10;
constexpr double kSecondsPerPrompt = 5 * 24 * 60 * 60;

engine::UserDefault& stored() {
    return *engine::UserDefault::getInstance();
}

double now() {
    return AppCore::GetUTCTimeIntervalSince1970InSeconds();
}

double nextPromptTime() {
    const double time = stored().getDoubleForKey(kNextPromptKey);
    // With no time stored, a prompt counts as due at once.
    return time > 0 ? time : now();
}

} // namespace

void ApplicationRatingManager::userTapOnRateButton(const std::string& message, const std::string& extra) {
    // Stored before the dialog opens, as openRatingDialog reads the message from the member.
    _message = message;
    _extra = extra;
    openRatingDialog();
}

void ApplicationRatingManager::openRatingDialog() {
    // Counted only when shown: without a screen the due time and launch count stay, and a later
    // check can ask again.
    if (ApplicationRatingLayer::showApplicationRatingLayer("Zirn", _message, AppCore::storeLink()))
        incrementAndUpdateValues();
}

void ApplicationRatingManager::applicationLaunched() {
    // Counted before the check, so the tenth launch since the last prompt is itself enough to ask.
    stored().setIntegerForKey(kLaunchCountKey, stored().getIntegerForKey(kLaunchCountKey) + 1);
    const std::string version = ulmek::DeviceHelper::getInstance()->getAppVersion();
    if (const std::string seen = stored().getStringForKey(kVersionKey); seen.empty() || seen != version) {
        stored().setStringForKey(kVersionKey, version);
        stored().setBoolForKey(kRatedKey, false);
    }
    performCalculations();
}

void ApplicationRatingManager::performCalculations() {
    if (!stored().getBoolForKey(kConfiguredKey)) {
        // The first run never asks, but it sets the due time to the present, so the next launch
        // already passes the time rule.
        stored().setDoubleForKey(kNextPromptKey, now());
        stored().setIntegerForKey(kLaunchCountKey, 0);
        stored().setBoolForKey(kConfiguredKey, true);
    } else if (canRate()) {
        openRatingDialog();
    }
}

void ApplicationRatingManager::incrementAndUpdateValues() {
    const double due = nextPromptTime();
    stored().setDoubleForKey(kLastPromptKey, due);
    // Steps on from the due time, not from the present: a prompt due on day 5 but shown on day 3
    // for its launches puts the next one on day 10.
    stored().setDoubleForKey(kNextPromptKey, due + kSecondsPerPrompt);
    stored().setIntegerForKey(kLaunchCountKey, 0);
}

bool ApplicationRatingManager::canRate() {
    return !userAlreadyRatedCurrentVersion() && (canRateOnTheBasisOfTime() || canRateOnTheBasisOfNumberOfLaunches());
}

bool ApplicationRatingManager::canRateOnTheBasisOfTime() {
    // Read before the clock is asked again, so that the fallback to the present counts as due.
    const double due = nextPromptTime();
    return now() >= due;
}

bool ApplicationRatingManager::canRateOnTheBasisOfNumberOfLaunches() {
    return stored().getIntegerForKey(kLaunchCountKey) >= kLaunchesPerPrompt;
}

bool ApplicationRatingManager::userAlreadyRatedCurrentVersion() {
    return stored().getBoolForKey(kRatedKey);
}

void ApplicationRatingManager::userAgreeToRate() {
    stored().setBoolForKey(kRatedKey, true);
}
