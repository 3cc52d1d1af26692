/*
 * Routes loading, showing and readiness checks of rewarded videos to the network of the chosen
 * source, and passes the networks' reports on to AppCore. The source comes first: setUserID()
 * hands the id only to the network in use at that moment, and without a source loading and showing
 * do nothing. A video's reports come back through the listener methods, which also keep track of
 * whether one is open.
 */
#include "app/RewardedVideoManager.h"

#include "app/AppCore.h"
#include "base/Settings.h"
#include "log/Log.h"
#include "sdk/ads/AdmobHandler.h"
#include "sdk/ads/IronSourceRewardedVideo.h"

using ulmek::AdmobHandler;
using ulmek::IronSourceRewardedVideo;
using ulmek::Log;

namespace {

/// Null for no source.
ulmek::RewardedVideoNetwork* networkOf(RewardedVideoSource source) {
    switch (source) {
    case RV_SOURCE_IRONSOURCE:
        return IronSourceRewardedVideo::getInstance();
    case RV_SOURCE_ADMOB:
        return AdmobHandler::getInstance();
    default:
        return nullptr;
    }
}

} // namespace

RewardedVideoManager::~RewardedVideoManager() {
    // Only sources with a network enter the set, so networkOf() is not null here. Each network
    // must forget this object before it is gone.
    for (const RewardedVideoSource source : _sourcesListenedTo)
        networkOf(source)->removeListener(this);
}

void RewardedVideoManager::setRewardedVideoSource(RewardedVideoSource source) {
    _source = source;
    // The previous network keeps its listener after a switch, so a video it still has under way
    // can report. The set remembers both for the destructor.
    if (auto* network = networkOf(source)) {
        network->addListener(this);
        _sourcesListenedTo.insert(source);
    }
}

void RewardedVideoManager::setUserID(const std::string& userId) {
    _userId = userId;
    if (auto* network = networkOf(_source))
        network->setUserId(_userId);
}

void RewardedVideoManager::loadRewardedVideoForId(const std::string& placement) {
    // AdMob needs just the placement, while IronSource also takes the app key from the settings.
    if (_source == RV_SOURCE_ADMOB)
        AdmobHandler::getInstance()->loadVideoAd(placement);
    else if (_source == RV_SOURCE_IRONSOURCE)
        networkOf(_source)->loadVideoAd(base::Settings::text("keys.rewarded_video_app_key"), placement);
}

void RewardedVideoManager::showRewardedVideoForId(const std::string& placement) {
    if (auto* network = networkOf(_source))
        network->showVideoAd(placement);
}

bool RewardedVideoManager::isVideoCappedForPlacementId(const std::string& placement) const {
    const bool capped = IronSourceRewardedVideo::getInstance()->isAdCapped(placement);
    if (capped)
        Log::getInstance()->writeLog(Log::LOG_DEBUG, "RewardedVideoManager", "Video is capped for placementId %s",
                                     placement.c_str());
    return capped;
}

bool RewardedVideoManager::isVideoLoadedForPlacementId(const std::string& placement) const {
    // A capped placement counts as not loaded, even if the network holds a video for it.
    if (_source == RV_SOURCE_IRONSOURCE && isVideoCappedForPlacementId(placement))
        return false;
    const auto* network = networkOf(_source);
    return network && network->isAdLoaded(placement);
}

bool RewardedVideoManager::canShowRewardedVideoButton() {
    if (isVideoLoadedForPlacementId(_placement))
        return true;
    // The load only starts here, so this call still answers false; a later call can answer true
    // once the video has arrived.
    if (!isVideoCappedForPlacementId(_placement))
        loadRewardedVideoForId(_placement);
    return false;
}

// Whatever happens to a video, the lobby's button may have to change.
void RewardedVideoManager::onRewardedAdsReceived(const std::string& message) {
    if (AppCore* app = AppCore::getDelegate())
        app->onRewardedAdsReceived(message);
}

void RewardedVideoManager::onRewardedAdsShown(const std::string& message) {
    // The app hears of the change before the flag moves: during this call isRewardedVideoOpened()
    // still gives the old value. Dismissal keeps the same order.
    onRewardedAdsReceived(message);
    _opened = true;
}

void RewardedVideoManager::onRewardedAdsDismissed(const std::string& message) {
    onRewardedAdsReceived(message);
    _opened = false;
}

void RewardedVideoManager::onRewardedAdsShownError(const std::string& message) {
    onRewardedAdsReceived(message);
}

void RewardedVideoManager::onRewardedAdsRewarded(const std::string& message) {
    if (AppCore* app = AppCore::getDelegate())
        app->onRewardedAdsRewarded(message);
}
