/*
 * Handles the native ad and the Tapjoy offer wall. A native ad request clears a ready flag in the
 * user defaults; the answer comes to onNativeAdsReceived, which keeps the ad in
 * _state->ads.nativeAds and starts its picture downloads, and onAdPicture sets the flag once the
 * cover decodes. The placement text from the settings serves as map key, download tag and flag
 * name, so all three must change together. For the offer wall, InitTapjoy comes first, the energy
 * offer is loaded on connection, and the button handlers then show offers.
 */
#include "app/AppInternals.h"

#include "engine/graphics/Image.h"
#include "sdk/web/WebManager.h"

#include <fmt/printf.h>

using namespace app;
using ulmek::FacebookAdHandler;
using ulmek::FacebookNativeAd;
using ulmek::TapjoyHandler;

namespace {

constexpr const char* kAdLogTag = "NATIVEAD";

/// Its value is also the key of the kept ad, and of the user default that says its cover picture is ready.
constexpr const char* NATIVE_AD_PLACEMENT = "ads.native_placement";
constexpr const char* kTestOffer = "ads.offerwall_test_placement";
constexpr const char* kEnergyOffer = "ads.offerwall_energy_placement";

std::string nativePlacement() {
    return base::Settings::text(NATIVE_AD_PLACEMENT);
}

void logAd(const FacebookNativeAd& ad) {
    // The generic parameter lets one helper take both the %s and the %d fields. Each format must
    // hold exactly one specifier, since one value is passed.
    const auto line = [](const char* format, const auto& value) { logError(fmt::sprintf(format, value), kAdLogTag); };
    constexpr int kBodyLines = 4;

    line("TITLE : %s", ad.title);
    line("Call To : %s", ad.callToAction);
    for (int count = 0; count < kBodyLines; ++count)
        line("Body : %s", ad.adBody);
    line("Social Context : %s", ad.socialContext);
    line("Sub Title : %s", ad.subTitle);
    line("Rating value : %s", ad.ratingValue);
    line("Rating Scale : %s", ad.ratingScale);
    line("Icon Link : %s", ad.iconUrl);
    line("Icon Url : %s", ad.iconUrl);
    line("Icon Height : %d", ad.iconHeight);
    line("Icon Width : %d", ad.iconWidth);
    line("Cover Image Link : %s", ad.coverImageUrl);
    line("Cover Image Url : %s", ad.coverImageUrl);
    line("Cover Image Height : %d", ad.coverImageHeight);
    line("Cover Image Width : %d", ad.coverImageWidth);
    line("Ad Choice Link : %s", ad.adChoiceLink);
    line("Ad Choice Url : %s", ad.adChoiceUrl);
    line("Ad Choice Height : %d", ad.adChoiceHeight);
    line("Ad Choice Width : %d", ad.adChoiceWidth);
}

// The tag tells the cover picture from other downloads that end here: a response without the
// placement as its tag must not touch the flag.
void onAdPicture(const ulmek::UResponse* response) {
    const std::string_view bytes = downloadedBytes(response);
    if (bytes.empty() || response->tag != nativePlacement())
        return;
    try {
        // Bytes that arrive but do not decode leave the flag false, and the web manager is told to
        // delete the file so that the bad picture is not kept.
        if (engine::Image::decode(bytes))
            defaults().setBoolForKey(nativePlacement(), true);
        else
            ulmek::WebManager::getInstance()->deleteFileWithUrl(response->url);
    } catch (const std::exception&) {
        logDebug(fmt::sprintf("Casting failed for media : %s", response->tag));
    }
}

} // namespace

void AppCore::getFacebookNativeAdForKey(const std::string& placement) {
    // Reset before the request goes out, or the flag of an earlier ad would vouch for a cover that
    // has not been downloaded yet.
    defaults().setBoolForKey(nativePlacement(), false);
    FacebookAdHandler::getInstance()->getNativeAdsParams(placement);
}

void AppCore::onNativeAdsReceived(FacebookNativeAd ad) {
    if (!ad.errorMessage.empty()) {
        // A failed request also drops the ad kept from before, so a later lookup reports a missing
        // ad instead of an outdated one.
        _state->ads.nativeAds.erase(nativePlacement());
        return logError(fmt::sprintf("ERROR MESSAGE : %s", ad.errorMessage), kAdLogTag);
    }
    logAd(ad);
    // Kept before the downloads start, so the ad can already be found when the flag for its cover
    // turns true.
    _state->ads.nativeAds[nativePlacement()] = ad;
    downloadImage(ad.coverImageUrl, onAdPicture, nativePlacement());
    downloadImage(ad.adChoiceUrl, onAdPicture);
}

// Returns a copy, so the caller's ad does not change when a new one arrives. A missing key gives
// an ad that carries an error, not an exception, so callers have to check for errors before they
// use it.
FacebookNativeAd AppCore::getNativeAdForKey(const std::string& key) const {
    const auto found = _state->ads.nativeAds.find(key);
    if (found == _state->ads.nativeAds.end()) {
        logDebug("Ad not found in map", kAdLogTag);
        return {true, "Ad not loaded"};
    }
    logDebug("Ad found in map", kAdLogTag);
    logDebug(found->second.isError ? "ERROR is TRUE" : "ERROR is FALSE", kAdLogTag);
    return found->second;
}

void AppCore::handleAdClickForKey(const std::string& key) {
    // The ad is looked up afresh by key, and one with an error message never reaches the handler.
    if (const FacebookNativeAd ad = getNativeAdForKey(key); ad.errorMessage.empty())
        FacebookAdHandler::getInstance()->handleclickOnNativeAd(ad);
}

void AppCore::logAdImpressionFor(const FacebookNativeAd& ad) {
    FacebookAdHandler::getInstance()->logImpression(ad);
}

void AppCore::InitTapjoy() {
    TapjoyHandler::getInstance()->setParams(base::Settings::text("ads.offerwall_key"), base::Settings::text(kTestOffer),
                                            "");
    // This object listens to the handler itself; its onConnectSuccess then loads the energy offer.
    TapjoyHandler::getInstance()->addListener(this);
}

void AppCore::onConnectSuccess(const std::string&) {
    TapjoyHandler::getInstance()->loadOfferWithPlacementId(base::Settings::text(kEnergyOffer));
}

// Offer 1 shows the test placement. Any other number, such as 0 or 2, shows the energy placement,
// the one that onConnectSuccess loads.
void AppCore::getChipsForFreePressed(int offer) {
    TapjoyHandler::getInstance()->showOfferWithPlacementId(
        base::Settings::text(offer == 1 ? kTestOffer : kEnergyOffer));
}

void AppCore::getChipsForFreeWatchVideoPressed() {
    try {
        TapjoyHandler::getInstance()->showOfferWall();
    } catch (const TapjoyException& notSetUp) {
        // The exception ends here as a log line, so a press on the button before the wall is set
        // up does not throw into the caller.
        logError(notSetUp.what());
    }
}
