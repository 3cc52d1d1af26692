// Our own video ads, which the game server describes. Main thread only.
#pragma once

#include "base/ListenerList.h"
#include "sdk/Singleton.h"
#include "sdk/ads/AdsWrapper.h"

namespace ulmek {

struct VideoResult {
    /// For a reward, the plugin's whole text.
    std::string message;
    std::string videoWatchTime;
};

class UlmekVideoAdsListener {
public:
    virtual ~UlmekVideoAdsListener() = default;
    virtual void onAdsReceived(VideoResult result) = 0;
    virtual void onAdsDismissed(VideoResult result) = 0;
    virtual void onAdsSkipped(VideoResult result) = 0;
    virtual void onAdsError(VideoResult result) = 0;
    virtual void onAdsRewardReceived(VideoResult result) = 0;
};

class UlmekVideoAdsHandler : public AdsWrapper, public Singleton<UlmekVideoAdsHandler> {
public:
    UlmekVideoAdsHandler();

    /// `video` is an address, or a JSON object that holds one.
    void showAd(const std::string& video, const std::string& extra, const std::string& landingUrl);
    void hideAd() { call("hideAd"); }
    void loadAdFromUnitId(const std::string& unitId) { call("loadAdFromUnitId", {unitId}); }
    void showAdFromUnitId(const std::string& unitId, const std::string& extra);
    /// A video is streamed when it is shown, so it counts as received at once.
    void loadAd(const std::string& unitId);
    bool isAdLoaded(const std::string& /*unitId*/) const { return true; }

    void addListener(UlmekVideoAdsListener* listener) { _listeners.add(listener); }
    void removeListener(UlmekVideoAdsListener* listener) { _listeners.remove(listener); }
    /// The plugin observes nothing on this platform. The listeners stay.
    void removeObservers() {}

    static std::string getJsonString(const std::string& value, const std::string& key);
    static std::string getUrlFromVideoData(const std::string& video);

    void onAdsResult(int code, const std::string& message) override;

private:
    void signalAdsReceived(const VideoResult& result) const;
    void signalAdsDismissed(const VideoResult& result) const;
    void signalAdsSkipped(const VideoResult& result) const;
    void signalAdsError(const VideoResult& result) const;
    void signalAdsRewarded(const VideoResult& result) const;

    base::ListenerList<UlmekVideoAdsListener> _listeners;
};

} // namespace ulmek
