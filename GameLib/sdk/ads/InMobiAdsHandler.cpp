/*
 * Sends ad requests to the InMobi plugin and reports its results to the listeners. setAccountId()
 * loads the plugin and must come before the rest. showAds() describes the ad in _adInfo, which
 * closeAds() sends again to name the same ad. Results arrive in onAdsResult(), where the message
 * decides whether an arrival is a native ad or a plain one.
 */
#include "sdk/ads/InMobiAdsHandler.h"

#include "sdk/plugin/Json.h"

namespace ulmek {

using plugin::Json;

// The text is moved into jsonText, so the body must parse the member and not the parameter.
InMobiNativeAd::InMobiNativeAd(std::string json) : jsonText(std::move(json)) {
    const Json ad = Json::parse(jsonText);
    // The title lies at the top level of the JSON; the other values read here lie in its "icon"
    // object.
    const Json icon = ad["icon"];
    title = ad["title"].textOrEmpty();
    iconUrl = icon["url"].textOrEmpty();
    iconHeight = icon["height"].integerOrZero();
    iconWidth = icon["width"].integerOrZero();
    aspectRatio = icon["aspectRatio"].integerOrZero();
}

void InMobiAdsHandler::setAccountId(const std::string& accountId) {
    // The account id is sent only by the call that loads the plugin. A later call with another id
    // changes nothing, while a call after a failed load tries again.
    if (!hasPlugin() && loadPlugin("InMobiAds"))
        _plugin->setDeveloperInfo({{"InMobiID", accountId}});
}

void InMobiAdsHandler::showAds(int position, InMobiAdType type, InMobiAdSize size, const std::string& placementId) {
    if (!_plugin)
        return;
    // Numbers are sent as text: FullScreen with Leaderboard gives "InMobiType" = "2" and
    // "InMobiSize" = "3".
    _adInfo = {{"InMobiType", std::to_string(static_cast<int>(type))},
               {"InMobiSize", std::to_string(static_cast<int>(size))},
               {"PlacementId", placementId}};
    _plugin->showAds(_adInfo, position);
}

void InMobiAdsHandler::closeAds() {
    if (_plugin)
        _plugin->closeAds(_adInfo);
}

void InMobiAdsHandler::onAdsResult(int code, const std::string& message) {
    switch (code) {
    case plugin::kAdsReceived:
        // A JSON object means a native ad. Any other text goes to onAdsReceived() unchanged.
        if (Json::parse(message).isObject())
            return signalNativeAdsReceived(InMobiNativeAd(message));
        return signalAdsReceived(message);
    case plugin::kAdsShown:
        return signalAdsShown(message);
    case plugin::kAdsDismissed:
        return signalAdsDismissed(message);
    // Every code without a case above counts as an error here, not just kAdsError.
    default:
        return signalAdsShownError(message);
    }
}

void InMobiAdsHandler::signalNativeAdsReceived(const InMobiNativeAd& ad) const {
    _listeners.notify(&InmobAdsListener::onNativeAdsReceived, ad);
}

void InMobiAdsHandler::signalAdsReceived(const std::string& message) const {
    _listeners.notify(&InmobAdsListener::onAdsReceived, message);
}

void InMobiAdsHandler::signalAdsShown(const std::string& message) const {
    _listeners.notify(&InmobAdsListener::onAdsShown, message);
}

void InMobiAdsHandler::signalAdsDismissed(const std::string& message) const {
    _listeners.notify(&InmobAdsListener::onAdsDismissed, message);
}

void InMobiAdsHandler::signalAdsShownError(const std::string& message) const {
    _listeners.notify(&InmobAdsListener::onAdsShownError, message);
}

} // namespace ulmek
