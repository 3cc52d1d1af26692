// The Singular attribution tracker.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/plugin/PluginListeners.h"

namespace ulmek {

class SingularHandler : public Singleton<SingularHandler> {
public:
    static void destruct() { resetInstance(); }

    SingularHandler();
    ~SingularHandler();

    void startSession(const std::string& appKey, const std::string& secret, const std::string& userId);
    void logEvent(const std::string& name, const plugin::StringMap& parameters);
    /// From any thread.
    void registerForUninstallTracking(const std::string& pushToken);

private:
    const std::unique_ptr<plugin::AnalyticsPlugin> _plugin;
};

} // namespace ulmek
