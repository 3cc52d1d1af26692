// The Flurry tracker. Main thread only.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/plugin/PluginListeners.h"

/// Outside a session, every operation only logs an error.
class FlurryHandler : public ulmek::Singleton<FlurryHandler> {
public:
    static void destruct() { resetInstance(); }

    FlurryHandler();
    ~FlurryHandler();

    void startSession(const std::string& key);
    void stopSession();
    void setCaptureUncaughtException(bool capture);

    void logEvent(const std::string& name, const plugin::StringMap& parameters = {});
    void logError(const std::string& id, const std::string& message);
    /// The tracker only counts pages; it isn't told which.
    void logPageView(const std::string& pageName);

private:
    /// Logs the text when there is no session.
    bool hasSession(const char* missingText) const;

    std::unique_ptr<plugin::AnalyticsPlugin> _plugin;
};
