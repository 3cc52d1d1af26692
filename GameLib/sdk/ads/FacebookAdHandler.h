// The social network's native ads. Main thread only.
#pragma once

#include "base/ListenerList.h"
#include "sdk/Singleton.h"
#include "sdk/ads/AdsWrapper.h"

namespace ulmek {

struct FacebookNativeAd {
    FacebookNativeAd() = default;
    /// `text` is the error's message, or else the ad as JSON.
    FacebookNativeAd(bool error, const std::string& text);

    std::string jsonText;
    bool isError = false;
    std::string errorMessage;

    std::string adUnitId;
    std::string title;
    std::string iconUrl;
    int iconWidth = 0;
    int iconHeight = 0;
    std::string coverImageUrl;
    int coverImageWidth = 0;
    int coverImageHeight = 0;
    /// Names the ad towards the plugin.
    std::string adTag;
    std::string callToAction;
    std::string adBody;
    std::string adChoiceLink;
    std::string adChoiceUrl;
    int adChoiceWidth = 0;
    int adChoiceHeight = 0;
    std::string socialContext;
    std::string subTitle;
    std::string ratingScale;
    std::string ratingValue;
};

class facebookAdsListener {
public:
    virtual ~facebookAdsListener() = default;
    virtual void onNativeAdsReceived(FacebookNativeAd ad) = 0;
};

class FacebookAdHandler : public AdsWrapper, public Singleton<FacebookAdHandler> {
public:
    /// The handler lives as long as the process.
    static void destroyInstance() {}

    /// Asks for an ad. It also loads the plugin, which the other calls need.
    void getNativeAdsParams(const std::string& placementId);
    void logImpression(const FacebookNativeAd& ad);
    void handleclickOnNativeAd(const FacebookNativeAd& ad);
    void removeNativeAd(const FacebookNativeAd& ad);
    void removeAllNativeAds();

    void addListener(facebookAdsListener* listener) { _listeners.add(listener); }
    void removeListener(facebookAdsListener* listener) { _listeners.remove(listener); }

    void onAdsResult(int code, const std::string& message) override;

private:
    void callOrComplain(const char* method, const plugin::Arguments& arguments);
    void signalNativeAdsReceived(const FacebookNativeAd& ad) const;

    base::ListenerList<facebookAdsListener> _listeners;
};

} // namespace ulmek
