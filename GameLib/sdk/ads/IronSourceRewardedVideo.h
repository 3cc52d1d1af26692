// Rewarded video from IronSource.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/ads/RewardedVideoNetwork.h"

namespace ulmek {

class IronSourceRewardedVideo : public RewardedVideoNetwork, public Singleton<IronSourceRewardedVideo> {
public:
    static void destruct() { resetInstance(); }

    IronSourceRewardedVideo() : RewardedVideoNetwork("IronSourceRewardedVideo", "AdsIronSource") {}

    /// Whether the player has seen as many videos as the placement allows for now.
    bool isAdCapped(const std::string& placement) const { return ask("isAdCapped", {placement}); }
};

} // namespace ulmek
