// What the networks that serve rewarded video have in common. Main thread only.
#pragma once

#include "base/ListenerList.h"
#include "sdk/ads/AdsWrapper.h"

namespace ulmek {

/// Each operation gets the network's own text; a reward's is the amount.
class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void onRewardedAdsReceived(const std::string& message) = 0;
    virtual void onRewardedAdsShown(const std::string& message) = 0;
    virtual void onRewardedAdsDismissed(const std::string& message) = 0;
    // Stands for kAdsError as a whole; only the message can tell what went wrong.
    virtual void onRewardedAdsShownError(const std::string& message) = 0;
    // A reward has its own result code, so a dismissal by itself does not say that the player
    // earned one.
    virtual void onRewardedAdsRewarded(const std::string& message) = 0;
};

// Requests return at once with no outcome; what became of them is told through the listeners. The
// protected constructor means that only a subclass can be created.
class RewardedVideoNetwork : public AdsWrapper {
public:
    // False can also mean that the plugin is missing, so it does not prove that an ad is still to
    // come.
    bool isAdLoaded(const std::string& placement) const { return ask("isAdLoaded", {placement}); }
    void setUserId(const std::string& userId) { call("setUserId", {userId}); }
    void loadVideoAd(const std::string& appKey, const std::string& placement) {
        call("loadVideoAd", {appKey, placement});
    }
    void showVideoAd(const std::string& placement) { call("showVideoAd", {placement}); }

    void addListener(RewardVideoAdListener* listener) { _listeners.add(listener); }
    void removeListener(RewardVideoAdListener* listener) { _listeners.remove(listener); }

    // AdmobHandler also calls this directly for rewarded video, so a change here affects its
    // results too.
    void onAdsResult(int code, const std::string& message) override;

protected:
    RewardedVideoNetwork(const char* logTag, const char* pluginName);

    void logResult(int code, const std::string& message) const;

private:
    void signalAdsReceived(const std::string& message) const;
    void signalAdsShown(const std::string& message) const;
    void signalAdsDismissed(const std::string& message) const;
    void signalAdsShownError(const std::string& message) const;
    void signalAdRewarded(const std::string& message) const;

    // The pointer is kept, not the text, so a subclass must pass a string that outlives the
    // object, such as a literal.
    const char* const _logTag;
    base::ListenerList<RewardVideoAdListener> _listeners;
};

} // namespace ulmek
