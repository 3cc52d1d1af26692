// Banners, full-screen ads and native ads from InMobi. Main thread only.
#pragma once

#include "base/ListenerList.h"
#include "sdk/Singleton.h"
#include "sdk/ads/AdsWrapper.h"

namespace ulmek {

// showAds() sends the numbers of this enum and the next to the plugin, so changing a value changes
// what is asked for.
enum class InMobiAdType { Banner = 1, FullScreen = 2 };
enum class InMobiAdSize { Banner = 1, Rectangle = 2, Leaderboard = 3 };

struct InMobiNativeAd {
    /// A member that is missing or of another type leaves its field empty.
    explicit InMobiNativeAd(std::string json);

    // The whole ad as it came. handleclickOnNativeAd() sends it back to the plugin.
    std::string jsonText;
    std::string title;
    std::string iconUrl;
    // The sizes stay 0 if the JSON has no icon.
    int iconHeight = 0;
    int iconWidth = 0;
    int aspectRatio = 0;
};

// An arrival leads to either onNativeAdsReceived() or onAdsReceived(), never to both.
class InmobAdsListener {
public:
    virtual ~InmobAdsListener() = default;
    // The ad is passed by value, so a listener may keep or change it without affecting the others.
    virtual void onNativeAdsReceived(InMobiNativeAd ad) = 0;
    virtual void onAdsReceived(const std::string& message) = 0;
    virtual void onAdsShown(const std::string& message) = 0;
    virtual void onAdsDismissed(const std::string& message) = 0;
    // Also called for result codes that have no operation of their own in this class.
    virtual void onAdsShownError(const std::string& message) = 0;
};

// The constructor does not load the plugin. Until setAccountId() has done so, requests are dropped
// and not kept for later.
class InMobiAdsHandler : public AdsWrapper, public Singleton<InMobiAdsHandler> {
public:
    /// Loads the plugin; nothing else works before.
    void setAccountId(const std::string& accountId);

    void showAds(int position, InMobiAdType type, InMobiAdSize size, const std::string& placementId);
    /// Closes what showAds() showed last.
    void closeAds();
    // This and the four calls below carry no arguments and leave _adInfo alone, so they do not
    // change what closeAds() will close.
    void showBannerAd() { call("showBannerAd"); }
    void hideBannerAd() { call("hideBannerAd"); }
    void showAllAd() { call("showAllAd"); }
    void hideAllAd() { call("hideAllAd"); }
    void closeAllAd() { call("closeAllAd"); }

    void getNativeAd(const std::string& id) { call("LoadNativeAd", {id}); }
    void handleclickOnNativeAd(const std::string& id) { call("OnNativeAdClick", {id}); }
    // Sends the ad's full JSON in the place where the overload above takes an id.
    void handleclickOnNativeAd(const InMobiNativeAd& ad) { handleclickOnNativeAd(ad.jsonText); }
    void removeNativeAd(const std::string& id) { call("UnloadNativeAd", {id}); }
    void removeAllNativeAds() { call("UnloadAllNativeAds"); }

    void addInMobiListener(InmobAdsListener* listener) { _listeners.add(listener); }
    void removeInMobiListener(InmobAdsListener* listener) { _listeners.remove(listener); }

    void onAdsResult(int code, const std::string& message) override;

private:
    // One helper for each listener operation; onAdsResult() picks among them.
    void signalNativeAdsReceived(const InMobiNativeAd& ad) const;
    void signalAdsReceived(const std::string& message) const;
    void signalAdsShown(const std::string& message) const;
    void signalAdsDismissed(const std::string& message) const;
    void signalAdsShownError(const std::string& message) const;

    base::ListenerList<InmobAdsListener> _listeners;
    // The description from the last showAds() that found a plugin. It is empty before that, and
    // closeAds() leaves it as it is.
    plugin::StringMap _adInfo;
};

} // namespace ulmek
