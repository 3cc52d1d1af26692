/*
 * Turns a result code into a call on the UlmekAdsListener objects in _adsListeners. signalResult()
 * picks the operation, and a helper passes on the ad type, unit id and message.
 */
#include "sdk/ads/UlmekAdsListener.h"

#include "sdk/plugin/PluginListeners.h"

namespace ulmek {

// With adType 2 and kAdsReceived, listeners get onAdsReceived(2, unitId, message). The code itself
// is not passed on.
void SignalAdsReceiver::signalResult(int adType, int code, const std::string& unitId, const std::string& message) {
    switch (code) {
    case plugin::kAdsReceived:
        return signalAdsReceived(adType, unitId, message);
    case plugin::kAdsShown:
        return signalAdsShown(adType, unitId, message);
    case plugin::kAdsDismissed:
        return signalAdsDismissed(adType, unitId, message);
    case plugin::kAdsError:
        return signalAdsShownError(adType, unitId, message);
    // Rewards and connection results are dropped without a log line; a caller that needs them must
    // deal with them first, as AdmobHandler does with rewards.
    default:
        return;
    }
}

// One listener hears of all ad types, so it has to tell them apart by adType.
void SignalAdsReceiver::signalAdsReceived(int adType, const std::string& unitId, const std::string& message) {
    _adsListeners.notify(&UlmekAdsListener::onAdsReceived, adType, unitId, message);
}

void SignalAdsReceiver::signalAdsShown(int adType, const std::string& unitId, const std::string& message) {
    _adsListeners.notify(&UlmekAdsListener::onAdsShown, adType, unitId, message);
}

void SignalAdsReceiver::signalAdsDismissed(int adType, const std::string& unitId, const std::string& message) {
    _adsListeners.notify(&UlmekAdsListener::onAdsDismissed, adType, unitId, message);
}

void SignalAdsReceiver::signalAdsShownError(int adType, const std::string& unitId, const std::string& message) {
    _adsListeners.notify(&UlmekAdsListener::onAdsShownError, adType, unitId, message);
}

} // namespace ulmek
