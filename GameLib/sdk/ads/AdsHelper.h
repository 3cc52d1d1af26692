// Banners, rectangles and interstitials from any ads plugin, and the two networks that are used this way.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/UlmekAdsListener.h"

namespace ulmek {

/// The plugins answer to the method names as they are spelt here, slips included.
class AdsHelper : public AdsWrapper, public SignalAdsReceiver {
public:
    explicit AdsHelper(std::string pluginName);

    void setBannerAdUnitId(const std::string& unitId);
    void cacheBannerAd() { call("cacheBannerAd"); }
    void showCachedBannerAd(const plugin::StringMap& info, int position, int x, int y);
    void showBannerAd(const plugin::StringMap& info, int position, int x, int y);
    void showBannerAd() { call("showBannerAd"); }
    void closeBannerAd() { call("closeBannerAds"); }
    void hideBannerAd() { call("hideBannerAd"); }

    /// Only the plugin knows what a rectangle's numbers mean.
    void setRectangleAdUnitId(const std::string& unitId);
    void cacheRectangleAd(int first, int second) { call("cacheRectangleAd", {first, second}); }
    void showCachedRectangleAd(int first, int second, int third, int fourth, const plugin::StringMap& info,
                               int position, int x, int y);
    void showRectangleAd(int first, int second, int third, int fourth, const plugin::StringMap& info, int position,
                         int x, int y);
    void showRectangleAd() { call("showRectangleAd"); }
    void closeRectangleAd() { call("closeRectangleAds"); }
    void hideRectangleAd() { call("hideRectangleAd"); }

    void setInterestitialAdUnitId(const std::string& unitId) { call("setinterestialAdUnitId", {unitId}); }
    void loadInterstitialAd(const std::string& unitId, const plugin::StringMap& info);
    void showInterstitialAd(const std::string& unitId) { call("showInterstialAd", {unitId}); }

    void showAllAd() { call("showAllAd"); }
    void hideAllAd() { call("hideAllAd"); }
    void closeAllAd() { call("closeAllAd"); }

    void addBannerTestDeviceId(const std::string& deviceId);
    void addRectangleTestDeviceId(const std::string& deviceId);
    void addInterstialTestDeviceId(const std::string& deviceId);

    void addListener(UlmekAdsListener* listener) { _adsListeners.add(listener); }
    void removeListener(UlmekAdsListener* listener) { _adsListeners.remove(listener); }

    void onAdsResult(int /*code*/, const std::string& /*message*/) override {}
    void onUlmekAdsResult(int adType, int code, const std::string& unitId, const std::string& message) override;

private:
    void initPlugin();
    void addTestDevice(const char* method, const std::string& deviceId, const char* missingPluginText);

    const std::string _pluginName;
};

class DFPHandler : public AdsHelper, public Singleton<DFPHandler> {
public:
    /// Its own tag, beside the helper's; no line is written under it yet.
    static constexpr const char* kLogTag = "DFPHandler";

    DFPHandler() : AdsHelper("AdDfp") {}
};

class VmaxHandler : public AdsHelper, public Singleton<VmaxHandler> {
public:
    VmaxHandler() : AdsHelper("Vmax") {}
};

} // namespace ulmek
