/*
 * Sorts the plugin's results by ad type: rewarded video goes to the RewardVideoAdListener list,
 * the rest to the UlmekAdsListener list.
 */
#include "sdk/ads/AdmobHandler.h"

namespace ulmek {

void AdmobHandler::initWithAppId(const std::string& appId) {
    if (_plugin)
        _plugin->setDeveloperInfo({{"AdmobID", appId}});
}

void AdmobHandler::showBannerAd(const std::string& unitId, int position, int size, int x, int y) {
    call("showBannerAd", {unitId, position, size, x, y});
}

void AdmobHandler::onUlmekAdsResult(int adType, int code, const std::string& unitId, const std::string& message) {
    // A reward goes this way whatever ad type comes with it, because signalResult() has no case
    // for kAdsRewarded and would drop it.
    if (adType == kRewardedVideo || code == plugin::kAdsRewarded) {
        onAdsResult(code, message);
        return;
    }
    logResult(code, message);
    signalResult(adType, code, unitId, message);
    // Listeners have heard of the arrival by now, so they are told before the show is asked for.
    if (adType == kInterstitial && code == plugin::kAdsReceived)
        showInterstitialAd(unitId);
}

} // namespace ulmek
