/*
 * Loads a network's plugin on construction and spreads its results to the listeners. The subclass
 * supplies the log tag and the plugin's name. onAdsResult() logs each result and picks one
 * listener operation by its code, with the message passed on unchanged.
 */
#include "sdk/ads/RewardedVideoNetwork.h"

#include "log/Log.h"

namespace ulmek {

RewardedVideoNetwork::RewardedVideoNetwork(const char* logTag, const char* pluginName) : _logTag(logTag) {
    // loadPlugin() runs while the arguments are worked out, so logLoad() gets the outcome of the
    // load. A failure is no error: the object exists and its requests do nothing.
    plugin::logLoad(logTag, pluginName, loadPlugin(pluginName));
}

// Kept apart from onAdsResult() so that AdmobHandler can log results it sends to its other
// listener list.
void RewardedVideoNetwork::logResult(int code, const std::string& message) const {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, _logTag, "onAdsResult code is %d and msg is %s", code,
                                 message.c_str());
}

void RewardedVideoNetwork::onAdsResult(int code, const std::string& message) {
    logResult(code, message);
    switch (code) {
    case plugin::kAdsReceived:
        return signalAdsReceived(message);
    case plugin::kAdsShown:
        return signalAdsShown(message);
    case plugin::kAdsDismissed:
        return signalAdsDismissed(message);
    case plugin::kAdsError:
        return signalAdsShownError(message);
    case plugin::kAdsRewarded:
        return signalAdRewarded(message);
    // Codes such as kAdsConnected are logged above but reach no listener.
    default:
        return;
    }
}

void RewardedVideoNetwork::signalAdsReceived(const std::string& message) const {
    _listeners.notify(&RewardVideoAdListener::onRewardedAdsReceived, message);
}

void RewardedVideoNetwork::signalAdsShown(const std::string& message) const {
    _listeners.notify(&RewardVideoAdListener::onRewardedAdsShown, message);
}

void RewardedVideoNetwork::signalAdsDismissed(const std::string& message) const {
    _listeners.notify(&RewardVideoAdListener::onRewardedAdsDismissed, message);
}

void RewardedVideoNetwork::signalAdsShownError(const std::string& message) const {
    _listeners.notify(&RewardVideoAdListener::onRewardedAdsShownError, message);
}

void RewardedVideoNetwork::signalAdRewarded(const std::string& message) const {
    _listeners.notify(&RewardVideoAdListener::onRewardedAdsRewarded, message);
}

} // namespace ulmek
