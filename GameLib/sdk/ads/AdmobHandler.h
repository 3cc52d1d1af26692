// Rewarded video, interstitials and banners from AdMob.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/ads/RewardedVideoNetwork.h"
#include "sdk/ads/UlmekAdsListener.h"

namespace ulmek {

// There are two separate listener lists. addListener() comes from RewardedVideoNetwork and serves
// rewarded video; addAdsListener() serves the other ad types. A listener on one list hears nothing
// of the other's results.
class AdmobHandler : public RewardedVideoNetwork, public SignalAdsReceiver, public Singleton<AdmobHandler> {
public:
    // Compared with the adType of each result. Any other value takes the path of interstitials in
    // onUlmekAdsResult(), short of the automatic show.
    enum AdType { kInterstitial = 2, kRewardedVideo = 3 };

    // Pointers from an earlier getInstance() are dead after this. The next handler loads the
    // plugin anew and starts with empty listener lists, so listeners must be added again.
    static void destruct() { resetInstance(); }

    AdmobHandler() : RewardedVideoNetwork("AdmobHandler", "AdsAdmob") {}

    void initWithAppId(const std::string& appId);
    void addTestDeviceId(const std::string& deviceId) { call("addTestDevice", {deviceId}); }
    /// Tells the plugin; it is no question.
    void isInitialized(bool initialized) { call("isInitialized", {initialized}); }

    using RewardedVideoNetwork::loadVideoAd;
    // This overload would hide the base's version with two arguments, were it not for the
    // using-declaration above.
    void loadVideoAd(const std::string& unitId) { call("loadVideoAd", {unitId}); }
    bool isVideoAdLoaded(const std::string& unitId) const { return ask("isVideoAdLoaded", {unitId}); }

    /// An interstitial is shown as soon as it arrives.
    void loadInterstitialAd(const std::string& unitId) { call("loadInterstitialAd", {unitId}); }
    bool isInterstitialAdLoaded(const std::string& unitId) const { return ask("isInterstitialLoaded", {unitId}); }
    void showInterstitialAd(const std::string& unitId) { call("showInterstialAd", {unitId}); }

    void showBannerAd(const std::string& unitId, int position, int size, int x, int y);
    // Calls the same plugin method as showBannerAd(), but with the unit id alone.
    void showHiddenBannerAdIfAny(const std::string& unitId) { call("showBannerAd", {unitId}); }
    void hideBannerAd(const std::string& unitId) { call("hideBannerAd", {unitId}); }
    void closeBannerAd(const std::string& unitId) { call("closeBannerAd", {unitId}); }

    void addAdsListener(UlmekAdsListener* listener) { _adsListeners.add(listener); }
    void removeAdsListener(UlmekAdsListener* listener) { _adsListeners.remove(listener); }

    void onUlmekAdsResult(int adType, int code, const std::string& unitId, const std::string& message) override;
};

} // namespace ulmek
