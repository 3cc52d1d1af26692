/*
 * Plays the app's own video ads and claims the chips for watched videos. playUlmekVideoAd puts the
 * address and the reward in _state->ads, and the result callback reads them back for the claim to
 * the server. There is room for one ad at a time, so a second call replaces the data of the first.
 */
#include "app/AppInternals.h"

#include "base/MainQueue.h"
#include "protocol/services/RewardTasks.h"
#include "screens/lobby/MainScene.h"

using namespace app;
using ulmek::UlmekVideoAdsHandler;

void AppCore::playUlmekVideoAd(const std::string& videoUrl, const std::string& reward, const std::string& landingUrl) {
    // The task runs later on the main queue, so the texts are captured by value; `mutable` lets
    // formatUrl change the copies.
    base::MainQueue::post([this, video = videoUrl, reward, landing = landingUrl]() mutable {
        device().formatUrl(video);
        device().formatUrl(landing);
        // Kept before the ad is shown, as onAdsRewardReceived claims with these values.
        _state->ads.videoAdUrl = video;
        _state->ads.videoAdReward = reward;
        // Added anew for each ad, because both result callbacks remove the observers.
        UlmekVideoAdsHandler::getInstance()->addListener(this);
        UlmekVideoAdsHandler::getInstance()->showAd(video, "", landing);
    });
}

void AppCore::onAdsError(ulmek::VideoResult) {
    showAlert("Video is not available for you. Please try later.");
    UlmekVideoAdsHandler::getInstance()->removeObservers();
}

void AppCore::onAdsRewardReceived(ulmek::VideoResult) {
    // The `true` marks the video as the app's own, and the address is the formatted one that was
    // played.
    onRewardedAdsRewarded(_state->ads.videoAdReward, true, _state->ads.videoAdUrl);
    UlmekVideoAdsHandler::getInstance()->removeObservers();
}

void AppCore::onRewardedAdsReceived(const std::string&) {
    if (auto* lobby = screenOnDisplay<MainScene>())
        lobby->updateRewardedVideoButton();
}

void AppCore::onRewardedAdsRewarded(const std::string& chips, bool ownAd, const std::string& url) {
    // The reply tells nothing: the chips come as a money push.
    sendRequest(buzz::Request(&VexloJabber::SendRewardedVideoChipsTask::sendRewardedVideoChips, chips, getPlatform(),
                              device().getAppVersion(), ownAd, url)
                    .Then());
}

void AppCore::playLoadedRewardVideo(const std::string& placement) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, "REWARDED VIDEO", "playLoadedRewardVideo %s ",
                                        placement.c_str());
}

bool AppCore::getRewardedVideoButtonState() const {
    return _state->ads.rewardedVideoButtonState;
}

bool AppCore::getFreeEnergyButtonState() const {
    return _state->ads.freeEnergyButtonState;
}
