// The kind of plugin that exchanges messages with nearby devices.
#pragma once

#include "sdk/plugin/Plugin.h"

#include <atomic>

namespace ulmek {

/// Called on the thread that delivers the event. The Java side gives the three texts their meaning.
class ProtocolNearbyListener {
public:
    virtual ~ProtocolNearbyListener() = default;
    virtual void onSubscribeResult(const std::string& first, const std::string& second, const std::string& third) = 0;
    virtual void onConnectionAccepted() = 0;
    virtual void onConnectionDenied() = 0;
    virtual void onPublishingStarted() = 0;
    virtual void onSubscriptionStarted() = 0;
    virtual void onPublishingStopped() = 0;
    virtual void onSubscriptionStopped() = 0;
    virtual void onConnectionStopped() = 0;
    virtual void onPublisherLost(const std::string& first, const std::string& second, const std::string& third) = 0;
};

class ProtocolNearby : public plugin::Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::Nearby;

    explicit ProtocolNearby(Loaded loaded) : Plugin(std::move(loaded), ResultThread::Delivering) {}
    ~ProtocolNearby() override { stopResults(); }

    void setListener(ProtocolNearbyListener* listener) { _listener = listener; }

private:
    void onResult(const java::PluginResult& result) override;

    std::atomic<ProtocolNearbyListener*> _listener = nullptr;
};

/// The entries through which the nearby plugin reports. From any thread.
void onNearbySubscribeResult(const std::string& className, const std::string& first, const std::string& second,
                             const std::string& third);
void onNearbyPublisherLost(const std::string& className, const std::string& first, const std::string& second,
                           const std::string& third);
void onNearbyConnectSuccess(const std::string& className);
void onNearbyConnectDenied(const std::string& className);
void onNearbyPublishSuccess(const std::string& className);
void onNearbySubscribeSuccess(const std::string& className);
void onNearbyStopPublishSuccess(const std::string& className);
void onNearbyStopSubscribeSuccess(const std::string& className);
void onNearbyStopConnectionSuccess(const std::string& className);

} // namespace ulmek
