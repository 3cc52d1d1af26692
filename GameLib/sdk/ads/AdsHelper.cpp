/*
 * Passes requests for banners, rectangles and interstitials to a plugin by method name, and the
 * plugin's results to the listeners. The constructor keeps the plugin's name and tries to load it
 * at once. If that fails the object can still be used, but its requests have no effect. Results
 * come back through onUlmekAdsResult(), which logs them and leaves the choice of listener
 * operation to signalResult().
 */
#include "sdk/ads/AdsHelper.h"

#include "log/Log.h"

namespace ulmek {
namespace {

constexpr char kLogTag[] = "AdsHelper";

void trace(const std::string& text) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, text);
}

} // namespace

// The name is stored before the body runs, which initPlugin() relies on, as it reads the member
// and takes no argument.
AdsHelper::AdsHelper(std::string pluginName) : _pluginName(std::move(pluginName)) {
    initPlugin();
}

void AdsHelper::initPlugin() {
    // Written before the load is tried, so the line appears whether or not the plugin is found.
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "initPlugin protocol == NULL and pluginName is %s",
                                 _pluginName.c_str());
    loadPlugin(_pluginName);
}

void AdsHelper::setBannerAdUnitId(const std::string& unitId) {
    // The test only guards the log line. call() makes its own check, so the request below needs
    // none.
    if (hasPlugin())
        trace("setBannerAdUnitId protocol != NULL");
    call("setBannerAdUnitId", {unitId});
}

void AdsHelper::showCachedBannerAd(const plugin::StringMap& info, int position, int x, int y) {
    call("showCachedBannerAd", {info, position, x, y});
}

void AdsHelper::showBannerAd(const plugin::StringMap& info, int position, int x, int y) {
    call("showBannerAd", {info, position, x, y});
}

void AdsHelper::setRectangleAdUnitId(const std::string& unitId) {
    if (hasPlugin())
        trace("setRectangleAdunitId protocol != NULL");
    call("setrectangleAdUnitId", {unitId});
}

// The arguments reach the plugin as a plain list, so their order matters: here the four numbers
// come before the map, while the banner calls begin with the map.
void AdsHelper::showCachedRectangleAd(int first, int second, int third, int fourth, const plugin::StringMap& info,
                                      int position, int x, int y) {
    call("showCachedRectangleAd", {first, second, third, fourth, info, position, x, y});
}

void AdsHelper::showRectangleAd(int first, int second, int third, int fourth, const plugin::StringMap& info,
                                int position, int x, int y) {
    call("showRectangleAd", {first, second, third, fourth, info, position, x, y});
}

// The unit id comes first and the map second.
void AdsHelper::loadInterstitialAd(const std::string& unitId, const plugin::StringMap& info) {
    call("loadInterstitialAd", {unitId, info});
}

void AdsHelper::addBannerTestDeviceId(const std::string& deviceId) {
    trace("addBannerTestDeviceId called");
    addTestDevice("addBannerTestDeviceId", deviceId, "setBannerAdUnitId first ");
}

void AdsHelper::addRectangleTestDeviceId(const std::string& deviceId) {
    trace("addRectangleTestDeviceId called ");
    addTestDevice("addRectangleTestDeviceId", deviceId, "setRectabgleAdUnitId first ");
}

void AdsHelper::addInterstialTestDeviceId(const std::string& deviceId) {
    trace("addInterstialTestDeviceId called ");
    addTestDevice("addInterstialTestDeviceId", deviceId, "setInterstialAdUnitId first ");
}

// Shared by the three test device requests. Without the plugin the device id is not kept for
// later; missingPluginText is logged in place of the call.
void AdsHelper::addTestDevice(const char* method, const std::string& deviceId, const char* missingPluginText) {
    if (hasPlugin())
        call(method, {deviceId});
    else
        trace(missingPluginText);
}

void AdsHelper::onUlmekAdsResult(int adType, int code, const std::string& unitId, const std::string& message) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag,
                                 "onUlmekAdsResult type is %d code is %d unitId is %s and msg is %s", adType, code,
                                 unitId.c_str(), message.c_str());
    // The log line above covers each code, but signalResult() passes on just four: received,
    // shown, dismissed and error.
    signalResult(adType, code, unitId, message);
}

} // namespace ulmek
