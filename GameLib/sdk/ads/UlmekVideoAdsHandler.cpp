#include "sdk/ads/UlmekVideoAdsHandler.h"

#include "log/Log.h"
#include "sdk/plugin/Json.h"

namespace ulmek {
namespace {

using plugin::Json;

constexpr char kLogTag[] = "UlmekVideoAdsHandler";
constexpr char kPluginName[] = "UlmekVideoAds";
constexpr char kVideoKey[] = "video_url";
constexpr char kMessageKey[] = "message";

} // namespace

UlmekVideoAdsHandler::UlmekVideoAdsHandler() {
    if (loadPlugin(kPluginName))
        plugin::logLoad(kLogTag, kPluginName, true);
    else
        Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Problem in loading %s PlugIn", kPluginName);
}

void UlmekVideoAdsHandler::showAd(const std::string& video, const std::string& extra, const std::string& landingUrl) {
    call("showAd", {getJsonString(video, kVideoKey), extra, getUrlFromVideoData(video), landingUrl});
}

void UlmekVideoAdsHandler::showAdFromUnitId(const std::string& unitId, const std::string& extra) {
    call("showAdFromUnitId", {unitId, extra});
}

void UlmekVideoAdsHandler::loadAd(const std::string& unitId) {
    onAdsResult(plugin::kAdsReceived, getJsonString(unitId, kMessageKey));
}

std::string UlmekVideoAdsHandler::getJsonString(const std::string& value, const std::string& key) {
    return Json::write({{key, value}});
}

std::string UlmekVideoAdsHandler::getUrlFromVideoData(const std::string& video) {
    const Json json = Json::parse(video);
    return json.exists() ? json[kVideoKey].textOrEmpty() : video;
}

void UlmekVideoAdsHandler::onAdsResult(int code, const std::string& message) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "onAdsResult %s", message.c_str());
    const Json json = Json::parse(message);
    const VideoResult result{json[kMessageKey].textOrEmpty(), json["videoWatchTime"].textOrEmpty()};

    switch (code) {
    case plugin::kAdsReceived:
        return signalAdsReceived(result);
    case plugin::kAdsDismissed:
        return signalAdsDismissed(result);
    case plugin::kAdsError:
        return signalAdsError(result);
    case plugin::kAdsSkipped:
        return signalAdsSkipped(result);
    case plugin::kAdsRewarded:
        signalAdsRewarded({message, result.videoWatchTime});
        Log::getInstance()->writeLog(Log::LOG_DEBUG, kPluginName, "Rewarded");
        return;
    default:
        return;
    }
}

void UlmekVideoAdsHandler::signalAdsReceived(const VideoResult& result) const {
    _listeners.notify(&UlmekVideoAdsListener::onAdsReceived, result);
}

void UlmekVideoAdsHandler::signalAdsDismissed(const VideoResult& result) const {
    _listeners.notify(&UlmekVideoAdsListener::onAdsDismissed, result);
}

void UlmekVideoAdsHandler::signalAdsSkipped(const VideoResult& result) const {
    _listeners.notify(&UlmekVideoAdsListener::onAdsSkipped, result);
}

void UlmekVideoAdsHandler::signalAdsError(const VideoResult& result) const {
    _listeners.notify(&UlmekVideoAdsListener::onAdsError, result);
}

void UlmekVideoAdsHandler::signalAdsRewarded(const VideoResult& result) const {
    _listeners.notify(&UlmekVideoAdsListener::onAdsRewardReceived, result);
}

} // namespace ulmek
