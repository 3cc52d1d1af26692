// The game's one entry to rewarded video, whichever network serves it. Main thread only.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/ads/RewardedVideoNetwork.h"

#include <set>

enum RewardedVideoSource { RV_SOURCE_NONE = 0, RV_SOURCE_IRONSOURCE = 2, RV_SOURCE_ADMOB = 3 };

/// Until a source is set, nothing is loaded or shown.
class RewardedVideoManager : public ulmek::RewardVideoAdListener, public ulmek::Singleton<RewardedVideoManager> {
public:
    static void freeInstance() { resetInstance(); }

    ~RewardedVideoManager() override;

    void setRewardedVideoSource(RewardedVideoSource source);
    RewardedVideoSource rewardedVideoSource() const { return _source; }
    /// The id that the network attaches to rewards.
    void setUserID(const std::string& userId);
    void setRewardedVideoId(const std::string& placement) { _placement = placement; }
    std::string getRewardedVideoId() const { return _placement; }

    void loadRewardedVideoForId(const std::string& placement);
    void showRewardedVideoForId(const std::string& placement);
    bool isVideoCappedForPlacementId(const std::string& placement) const;
    bool isVideoLoadedForPlacementId(const std::string& placement) const;
    /// When no video is ready, starts loading one.
    bool canShowRewardedVideoButton();
    bool isRewardedVideoOpened() const { return _opened; }

    void onRewardedAdsReceived(const std::string& message) override;
    void onRewardedAdsShown(const std::string& message) override;
    void onRewardedAdsDismissed(const std::string& message) override;
    void onRewardedAdsShownError(const std::string& message) override;
    void onRewardedAdsRewarded(const std::string& message) override;

private:
    RewardedVideoSource _source = RV_SOURCE_NONE;
    std::set<RewardedVideoSource> _sourcesListenedTo;
    std::string _userId;
    std::string _placement;
    bool _opened = false;
};
