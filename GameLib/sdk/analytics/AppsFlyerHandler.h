// The AppsFlyer tracker. The app ships without its SDK, so the configuration may name it but nothing is sent.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/plugin/PluginListeners.h"

class AppsFlyerHandler : public ulmek::Singleton<AppsFlyerHandler> {
public:
    static void destruct() { resetInstance(); }

    void setAppsFlyerKey(const std::string& /*key*/) {}
    void setUserId(const std::string& /*userId*/) {}
    void setCurrencyCode(const std::string& /*code*/) {}
    void sendTracking() {}
    void trackEvent(const std::string& /*name*/, const plugin::StringMap& /*parameters*/) {}
    void registerUninstall(const std::string& /*pushToken*/) {}
};
