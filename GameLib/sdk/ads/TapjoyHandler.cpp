/*
 * Sets up the offerwall plugin, forwards requests to it and reports its results. setParams() comes
 * first: it stores the key and the placement, loads the plugin and hands them over.
 * showOfferWall() and onActionComplete() check the stored values before they call the plugin.
 * Results arrive in onAdsResult(), which logs them and turns six codes into listener operations.
 */
#include "sdk/ads/TapjoyHandler.h"

#include "log/Log.h"

namespace ulmek {
namespace {

constexpr char kLogTag[] = "TAPJOY";

} // namespace

void TapjoyHandler::setParams(const std::string& sdkKey, const std::string& placement, const std::string& extra) {
    // The plugin decides, not the key: after a failed load the next call stores its own values and
    // tries again.
    if (hasPlugin())
        return;
    // Stored before the load is tried. If the load then fails, requireSetUp() still passes and the
    // requests do nothing instead of throwing.
    _sdkKey = sdkKey;
    _placement = placement;
    // The extra text is not stored; it goes out with this call alone.
    if (loadPlugin("AddTapjoy"))
        call("setParams", {sdkKey, placement, extra});
}

void TapjoyHandler::onInstallComplete(const std::string& sdkKey, const std::string& placement,
                                      const std::string& extra) {
    setParams(sdkKey, placement, extra);
}

// Looks at the two strings and not at the plugin. An empty key or placement given to setParams()
// therefore counts as no set-up, even with the plugin loaded.
void TapjoyHandler::requireSetUp() const {
    if (_sdkKey.empty() || _placement.empty())
        throw TapjoyException(" SetParams for tapjoy first ");
}

void TapjoyHandler::showOfferWall() {
    requireSetUp();
    call("showOfferWall");
}

void TapjoyHandler::onActionComplete(const std::string& engagementId) {
    // Logged before the check, so a call that throws leaves a line as well.
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, " onActionComplete called with engagementId " + engagementId);
    requireSetUp();
    call("onActionComplete", {engagementId});
}

void TapjoyHandler::onAdsResult(int code, const std::string& message) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "ResultCode is %d and msg is %s ", code, message.c_str());
    switch (code) {
    case plugin::kAdsReceived:
        return signalContentReceived(message);
    case plugin::kAdsShown:
        return signalContentShown(message);
    case plugin::kAdsDismissed:
        return signalContentDismissed(message);
    case plugin::kAdsError:
        return signalContentShownError(message);
    case plugin::kAdsConnected:
        return signalConnectSuccess(message);
    case plugin::kAdsConnectFailed:
        return signalConnectFail(message);
    // Other codes, kAdsRewarded among them, end with the log line.
    default:
        return;
    }
}

void TapjoyHandler::signalConnectSuccess(const std::string& message) const {
    _listeners.notify(&TapjoyListener::onConnectSuccess, message);
}

void TapjoyHandler::signalConnectFail(const std::string& message) const {
    _listeners.notify(&TapjoyListener::onConnectFail, message);
}

void TapjoyHandler::signalContentReceived(const std::string& message) const {
    _listeners.notify(&TapjoyListener::onContentReceived, message);
}

void TapjoyHandler::signalContentShown(const std::string& message) const {
    _listeners.notify(&TapjoyListener::onContentShown, message);
}

void TapjoyHandler::signalContentDismissed(const std::string& message) const {
    _listeners.notify(&TapjoyListener::onContentDismissed, message);
}

void TapjoyHandler::signalContentShownError(const std::string& message) const {
    _listeners.notify(&TapjoyListener::onContentShownError, message);
}

} // namespace ulmek
