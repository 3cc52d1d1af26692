#include "sdk/location/ProtocolNearby.h"

#include "log/Log.h"

#include <array>

namespace ulmek {
namespace {

constexpr const char* kTag = "ProtocolNearby";
constexpr const char* kNearbyEvent = "nearby";

enum class NearbyEvent {
    SubscribeResult,
    ConnectSuccess,
    ConnectDenied,
    PublishSuccess,
    SubscribeSuccess,
    StopPublishSuccess,
    StopSubscribeSuccess,
    StopConnectionSuccess,
    PublisherLost,
};

/// By NearbyEvent.
constexpr std::array kNativeMethods = {
    "nativeOnSubscribeResult",      "nativeOnNearbyConnectSuccess",  "nativeOnNearbyConnectDenied",
    "nativeOnPublishSuccess",       "nativeOnSubcribeSuccess",       "nativeOnStopPublishSuccess",
    "nativeOnStopSubscribeSuccess", "nativeOnStopConnectionSuccess", "nativeOnPublisherLost",
};

void logEntry(NearbyEvent event, const void* plugin, const std::string& name) {
    const char* method = kNativeMethods[static_cast<std::size_t>(event)];
    const bool isConnection = event == NearbyEvent::ConnectSuccess || event == NearbyEvent::ConnectDenied;
    const bool isMessage = event == NearbyEvent::SubscribeResult || event == NearbyEvent::PublisherLost;
    Log* log = Log::getInstance();

    if (isConnection)
        log->writeLog(Log::LOG_DEBUG, kTag, "%s(), Get plugin ptr : %p, strClassName: %s", method, plugin,
                      name.c_str());
    else
        log->writeLog(Log::LOG_DEBUG, kTag, "%s(), Get plugin ptr : %p", method, plugin);

    if (plugin && isMessage)
        log->writeLog(Log::LOG_DEBUG, kTag, "%s(), Message recieved via Nearby, Plugin =  %s", method, name.c_str());
    else if (plugin)
        log->writeLog(Log::LOG_DEBUG, kTag, "%s(), Get plugin name : %s", method, name.c_str());
}

void deliver(const std::string& className, NearbyEvent event, java::Arguments texts = {}) {
    if (!java::deliverPluginResult(className, {kNearbyEvent, static_cast<int>(event), std::move(texts)}))
        logEntry(event, nullptr, className);
}

} // namespace

void ProtocolNearby::onResult(const java::PluginResult& result) {
    if (result.event != kNearbyEvent || static_cast<std::size_t>(result.code) >= kNativeMethods.size())
        return;
    const auto event = static_cast<NearbyEvent>(result.code);
    logEntry(event, this, getPluginName());

    ProtocolNearbyListener* listener = _listener;
    if (!listener)
        return;
    const auto text = [&](std::size_t index) { return java::at<std::string>(result.values, index); };
    switch (event) {
    case NearbyEvent::SubscribeResult:
        return listener->onSubscribeResult(text(0), text(1), text(2));
    case NearbyEvent::ConnectSuccess:
        return listener->onConnectionAccepted();
    case NearbyEvent::ConnectDenied:
        return listener->onConnectionDenied();
    case NearbyEvent::PublishSuccess:
        return listener->onPublishingStarted();
    case NearbyEvent::SubscribeSuccess:
        return listener->onSubscriptionStarted();
    case NearbyEvent::StopPublishSuccess:
        return listener->onPublishingStopped();
    case NearbyEvent::StopSubscribeSuccess:
        return listener->onSubscriptionStopped();
    case NearbyEvent::StopConnectionSuccess:
        return listener->onConnectionStopped();
    case NearbyEvent::PublisherLost:
        return listener->onPublisherLost(text(0), text(1), text(2));
    }
}

void onNearbySubscribeResult(const std::string& className, const std::string& first, const std::string& second,
                             const std::string& third) {
    deliver(className, NearbyEvent::SubscribeResult, {first, second, third});
}

void onNearbyPublisherLost(const std::string& className, const std::string& first, const std::string& second,
                           const std::string& third) {
    deliver(className, NearbyEvent::PublisherLost, {first, second, third});
}

void onNearbyConnectSuccess(const std::string& className) {
    deliver(className, NearbyEvent::ConnectSuccess);
}

void onNearbyConnectDenied(const std::string& className) {
    deliver(className, NearbyEvent::ConnectDenied);
}

void onNearbyPublishSuccess(const std::string& className) {
    deliver(className, NearbyEvent::PublishSuccess);
}

void onNearbySubscribeSuccess(const std::string& className) {
    deliver(className, NearbyEvent::SubscribeSuccess);
}

void onNearbyStopPublishSuccess(const std::string& className) {
    deliver(className, NearbyEvent::StopPublishSuccess);
}

void onNearbyStopSubscribeSuccess(const std::string& className) {
    deliver(className, NearbyEvent::StopSubscribeSuccess);
}

void onNearbyStopConnectionSuccess(const std::string& className) {
    deliver(className, NearbyEvent::StopConnectionSuccess);
}

} // namespace ulmek
