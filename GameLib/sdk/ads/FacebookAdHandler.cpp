/*
 * Asks the plugin for native ads and turns its answers into FacebookNativeAd objects for the
 * listeners. getNativeAdsParams() has to come first, as it is the one request that loads the
 * plugin; the others log an error until then. An answer arrives in onAdsResult(), which wraps it
 * as a parsed ad or as an error. Later requests about one ad take that object and send its adTag
 * to the plugin.
 */
#include "sdk/ads/FacebookAdHandler.h"

#include "log/Log.h"
#include "sdk/plugin/Json.h"

namespace ulmek {
namespace {

using plugin::Json;

constexpr char kLogTag[] = "FacebookAdHandler";

} // namespace

// An error fills errorMessage alone and leaves the ad's own fields at their defaults, so isError
// should be looked at before them.
FacebookNativeAd::FacebookNativeAd(bool error, const std::string& text) : isError(error) {
    if (error) {
        errorMessage = text;
        return;
    }
    jsonText = text;
    // Members are read one by one, and one that is missing leaves its field empty or at 0. The ad
    // still counts as received, with isError false.
    const Json ad = Json::parse(text);
    adUnitId = ad["adUnitId"].textOrEmpty();
    title = ad["title"].textOrEmpty();
    iconUrl = ad["iconUrl"].textOrEmpty();
    iconWidth = ad["iconWidth"].integerOrZero();
    iconHeight = ad["iconHeight"].integerOrZero();
    coverImageUrl = ad["coverImageUrl"].textOrEmpty();
    coverImageWidth = ad["coverImageWidth"].integerOrZero();
    coverImageHeight = ad["coverImageHeight"].integerOrZero();
    adTag = ad["adTag"].textOrEmpty();
    callToAction = ad["callToAction"].textOrEmpty();
    adBody = ad["adBody"].textOrEmpty();
    adChoiceLink = ad["adChoiceLink"].textOrEmpty();
    adChoiceUrl = ad["adChoiceUrl"].textOrEmpty();
    adChoiceWidth = ad["adChoiceWidth"].integerOrZero();
    adChoiceHeight = ad["adChoiceHeight"].integerOrZero();
    socialContext = ad["socialContext"].textOrEmpty();
    subTitle = ad["subTitle"].textOrEmpty();
    ratingScale = ad["ratingScale"].textOrEmpty();
    ratingValue = ad["ratingValue"].textOrEmpty();
}

void FacebookAdHandler::getNativeAdsParams(const std::string& placementId) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "getNativeAdsParams called");
    // The load is tried on each call while no plugin is held, so a request that failed here can
    // simply be repeated.
    if (!loadPlugin("AdsFacebook"))
        return;
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "getNativeAdsParams protocol != NULL");
    call("getNativeAdsParams", {placementId});
}

void FacebookAdHandler::logImpression(const FacebookNativeAd& ad) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "logImpression called");
    callOrComplain("logImpression", {ad.adTag});
}

void FacebookAdHandler::handleclickOnNativeAd(const FacebookNativeAd& ad) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, " handleclickOnNativeAd called");
    callOrComplain("handleclick", {ad.adTag});
}

void FacebookAdHandler::removeNativeAd(const FacebookNativeAd& ad) {
    callOrComplain("removeNativeAd", {ad.adTag});
}

void FacebookAdHandler::removeAllNativeAds() {
    callOrComplain("removeAllNativeAd", {});
}

// Unlike getNativeAdsParams(), this does not try to load the plugin. The check is there for the
// log line, since call() alone would drop the request silently.
void FacebookAdHandler::callOrComplain(const char* method, const plugin::Arguments& arguments) {
    if (hasPlugin())
        call(method, arguments);
    else
        Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, " Protocol is null");
}

void FacebookAdHandler::onAdsResult(int code, const std::string& message) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "onAdsResult called ");
    // Parsed here just to test the text; the FacebookNativeAd constructor parses it again for the
    // fields. A message such as "[]" is no object, so it falls to the next branch and listeners
    // get an ad with isError true and "json Error". Codes other than received and error reach no
    // listener.
    if (code == plugin::kAdsReceived && Json::parse(message).isObject())
        signalNativeAdsReceived({false, message});
    else if (code == plugin::kAdsReceived)
        signalNativeAdsReceived({true, "json Error"});
    else if (code == plugin::kAdsError)
        signalNativeAdsReceived({true, message});
}

// onNativeAdsReceived() takes the ad by value, so each listener works on its own copy.
void FacebookAdHandler::signalNativeAdsReceived(const FacebookNativeAd& ad) const {
    _listeners.notify(&facebookAdsListener::onNativeAdsReceived, ad);
}

} // namespace ulmek
