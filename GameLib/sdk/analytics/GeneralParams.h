// What the trackers may be told about the device, the player and the session.
#pragma once

#include "sdk/analytics/AnalyticsConstants.h"
#include "sdk/plugin/PluginListeners.h"

#include <cstdint>

namespace ulmek {

class GeneralParams {
public:
    /// The numbers by which the events file knows the parameters.
    enum Number {
        kPlatform = 1,
        kOsVersion,
        kDeviceName,
        kDeviceId,
        kLatitude,
        kLongitude,
        kGender,
        kUserId,
        kLoginType,
        kIsPaidUser,
        kFirstTimeLogin,
        kLevel,
        kRelativeTimeFromLaunch,
        kInstallerStoreName,
        kAppVersion,
        kInitialChips,
        kAllowedPermissions,
        kLocaleLanguage,
    };

    GeneralParams();

    std::string& operator[](Number number) { return _values[number - 1]; }

    std::string getRelativeTimeFromLaunch();
    /// Turns each list of numbers, "3:4", into "devicename-<value>:deviceid-<value>".
    plugin::StringMap fillMap(const plugin::StringMap& trackerTable);

    /// Seconds since 1970; 0 before the first login.
    std::int64_t sessionStartTime = 0;

private:
    std::array<std::string, analytics::kGeneralParamNames.size()> _values;
};

} // namespace ulmek
