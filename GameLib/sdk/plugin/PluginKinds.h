// The kinds of plugin, each with its typed operations and its one listener.
#pragma once

#include "sdk/plugin/Plugin.h"

#include <atomic>

namespace plugin {

class UserPlugin : public Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::User;

    explicit UserPlugin(Loaded loaded) : Plugin(std::move(loaded)) {}
    void setListener(UserListener* listener) { _listener = listener; }

private:
    void onResult(const java::PluginResult& result) override;

    UserListener* _listener = nullptr;
};

class StorePlugin : public Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::Store;

    explicit StorePlugin(Loaded loaded) : Plugin(std::move(loaded), ResultThread::Delivering) {}
    ~StorePlugin() override { stopResults(); }
    void setListener(StoreListener* listener) { _listener = listener; }

    void requestProducts(const std::vector<std::string>& productIds) const;
    void pay(const std::string& productId, const std::string& payload) const;
    void consume(const std::string& purchaseJson, const std::string& signature) const;

private:
    void onResult(const java::PluginResult& result) override;

    std::atomic<StoreListener*> _listener = nullptr;
};

class AdsPlugin : public Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::Ads;

    explicit AdsPlugin(Loaded loaded) : Plugin(std::move(loaded)) {}
    void setListener(AdsListener* listener) { _listener = listener; }

    void showAds(const StringMap& info, int position) const;
    void closeAds(const StringMap& info) const;

private:
    void onResult(const java::PluginResult& result) override;

    AdsListener* _listener = nullptr;
};

/// The entry through which an ads plugin reports on one of its ads. From any thread.
void onUlmekAdsResultFromJava(const std::string& className, int adType, int code, const std::string& unitId,
                              const std::string& message);

class SharePlugin : public Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::Share;

    explicit SharePlugin(Loaded loaded) : Plugin(std::move(loaded)) {}
    void setListener(ShareListener* listener) { _listener = listener; }

private:
    void onResult(const java::PluginResult& result) override;

    ShareListener* _listener = nullptr;
};

class AnalyticsPlugin : public Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::Analytics;

    explicit AnalyticsPlugin(Loaded loaded) : Plugin(std::move(loaded)) {}

    void startSession(const std::string& key) const;
    void stopSession() const;
    void logEvent(const std::string& name, const StringMap& parameters) const;
    void logError(const std::string& id, const std::string& message) const;
    void catchUncaughtExceptions(bool capture) const;
};

} // namespace plugin
