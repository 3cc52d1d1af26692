// Tells our install-tracking service of the install and of each login. Main thread only.
#pragma once

#include "sdk/Singleton.h"

#include <string>

namespace ulmek {

/// The notices go through the app's Java side. location_callback() opens a second road, a signed query of our own.
class InstallTracker : public Singleton<InstallTracker> {
public:
    enum RequestType { REQUEST_INSTALL = 0, REQUEST_LOGIN = 1 };

    void notify_server(RequestType type, const std::string& referral);
    void notify_install(RequestType type);
    /// Offline or logged out, a referral waits for the next notice.
    void notify_login(RequestType type, const std::string& referral);

    bool is_install_notified() const;
    void set_install_notified(bool notified);

    void onInstallNotified();
    void onLoginNotified() { resetReferral(); }
    void onInstallNotifyFailure() { resetReferral(); }
    void onLoginNotifyFailure() { resetReferral(); }
    void resetReferral() { _referral.clear(); }

    /// This platform keeps no list of user ids of its own.
    void saveUserId(const std::string& /*userId*/, const std::string& /*kind*/) {}
    std::string getUserIds() const;
    static std::string generate_guest_token(const std::string& userId);

    void location_callback(const std::string& latitude, const std::string& longitude);
    /// Sends the query, after asking for the location if it isn't known.
    void build_http_request();
    std::string build_request(RequestType type) const;
    std::string getAllParams(RequestType type, bool withTokens) const;

    /// The kind of query that build_http_request() sends.
    RequestType requestType = REQUEST_INSTALL;

private:
    bool hasLocation() const { return !_latitude.empty() && !_longitude.empty(); }

    std::string _latitude;
    std::string _longitude;
    std::string _referral;
    bool _locationAsked = false;
};

} // namespace ulmek
