// The one place through which events reach the trackers, as two downloaded configuration files direct.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/analytics/GeneralParams.h"
#include "sdk/analytics/InstallTracker.h"
#include "sdk/storage/IniReader.h"
#include "xmpp/Signal.h"

#include <functional>

struct AnalyticsParameter;

namespace ulmek {

/// Main thread only, unless an operation says otherwise. The session controller must exist first.
class AnalyticsHandler : public sigslot::has_slots<>, public Singleton<AnalyticsHandler> {
public:
    using Params = plugin::StringMap;

    /// Reads the configuration files. Those downloaded later take effect at the next start.
    AnalyticsHandler();

    /// Starts the trackers that the keys file has a key for.
    void initialize();
    void stop();
    void stopFlurry();
    void stopAppsflyer();
    void setCaptureUncaughtException(bool capture);

    /// Starts listening for the server's parameters. Runs on the network thread, at every login.
    void onInitListeners();
    /// Also downloads a configuration file whose address has changed.
    void setParamsFromServer(const AnalyticsParameter& parameters);
    void setUserLevel(const std::string& level);
    void setSessionStartTime();

    /// These two may be called on any thread. A notice goes out from the main queue.
    void onPushTokenReceived(const std::string& token);
    void notifyServer(InstallTracker::RequestType type, const std::string& referral);

    /// Each goes to the trackers that the events file lists under its name.
    void logEvent(const std::string& name, const Params& params);
    void logError(const std::string& id, const std::string& message, const Params& params);
    void logPageView(const std::string& page, const Params& params);

    /// One request to our own tracker. Nobody waits for the answer.
    static void sendEvent(const std::string& name, const Params& params);
    static std::string buildRequest(const std::string& name, const Params& params);

    /// Empty, and read by nobody.
    static const Params defaultMap;

private:
    void fillGeneralParams();
    Params getKeyValMapForTracker(const analytics::Tracker& tracker) const;

    std::vector<std::string> trackersOf(const std::string& name) const;
    void noteNotCustomEvent(const std::vector<std::string>& tokens);
    /// Flurry has an operation of its own for each kind of thing that is logged.
    void fanOut(const std::vector<std::string>& tokens, const std::string& name, const Params& params,
                const std::function<void()>& tellFlurry);
    Params paramsFor(const Params& trackerTable, const Params& callerParams);

    GeneralParams _general;
    IniReader _keys;
    IniReader _events;
    bool _mergeCallerParams = true;
    /// The name that a tracker receives, to the list of general parameters that make up its value.
    Params _flurryTable;
    Params _appsFlyerTable;
    Params _ownTable;
};

} // namespace ulmek
