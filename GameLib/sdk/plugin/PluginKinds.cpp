#include "sdk/plugin/PluginKinds.h"

#include "log/Log.h"
#include "sdk/plugin/Vocabulary.h"

namespace plugin {
namespace {

using ulmek::Log;

constexpr char kAdsTag[] = "AdsPlugin";

std::string text(const java::PluginResult& result, std::size_t index) {
    return java::at<std::string>(result.values, index);
}

} // namespace

void UserPlugin::onResult(const java::PluginResult& result) {
    if (_listener && result.event == event::kAction)
        _listener->onActionResult(this, result.code, text(result, 0));
}

void StorePlugin::requestProducts(const std::vector<std::string>& productIds) const {
    call(method::kRequestProducts, {productIds});
}

void StorePlugin::pay(const std::string& productId, const std::string& payload) const {
    call(method::kPay, {productId, payload});
}

void StorePlugin::consume(const std::string& purchaseJson, const std::string& signature) const {
    call(method::kConsume, {purchaseJson, signature});
}

void StorePlugin::onResult(const java::PluginResult& result) {
    StoreListener* listener = _listener;
    if (!listener)
        return;
    if (result.event == event::kPay)
        listener->onPayResult(result.code, text(result, 0), text(result, 1), text(result, 2));
    else if (result.event == event::kProducts)
        listener->onProductsResult(result.code, java::at<java::StringMapList>(result.values, 0));
}

void AdsPlugin::showAds(const StringMap& info, int position) const {
    call(method::kShowAds, {info, position});
}

void AdsPlugin::closeAds(const StringMap& info) const {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kAdsTag, "Class name : %s", getPluginName().c_str());
    call(method::kCloseAds, {info});
}

void AdsPlugin::onResult(const java::PluginResult& result) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kAdsTag, "Result for plugin %p, named %s", static_cast<void*>(this),
                                 getPluginName().c_str());
    if (!_listener)
        return;
    if (result.event == event::kAds)
        _listener->onAdsResult(result.code, text(result, 0));
    else if (result.event == event::kExtendedAds)
        _listener->onUlmekAdsResult(java::at<int>(result.values, 0), result.code, text(result, 1), text(result, 2));
    else if (result.event == event::kPoints)
        _listener->onPoints(java::at<int>(result.values, 0));
}

void onUlmekAdsResultFromJava(const std::string& className, int adType, int code, const std::string& unitId,
                              const std::string& message) {
    java::deliverPluginResult(className, {event::kExtendedAds, code, {adType, unitId, message}});
}

void SharePlugin::onResult(const java::PluginResult& result) {
    if (_listener && result.event == event::kShare)
        _listener->onShareResult(result.code, text(result, 0));
}

void AnalyticsPlugin::startSession(const std::string& key) const {
    call(method::kStartSession, {key});
}

void AnalyticsPlugin::stopSession() const {
    call(method::kStopSession);
}

void AnalyticsPlugin::logEvent(const std::string& name, const StringMap& parameters) const {
    call(method::kLogEvent, {name, parameters});
}

void AnalyticsPlugin::logError(const std::string& id, const std::string& message) const {
    call(method::kLogError, {id, message});
}

void AnalyticsPlugin::catchUncaughtExceptions(bool capture) const {
    call(method::kCatchExceptions, {capture});
}

} // namespace plugin
