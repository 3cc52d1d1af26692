// The fixed texts of the analytics configuration.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ulmek {

/// The keys file's section, and the value of the first general parameter.
inline constexpr char PLATFORM[] = "android";

namespace analytics {

struct ConfigFile {
    /// The name under which the download is cached.
    const char* cacheName;
    /// The user default that holds the address last asked for.
    const char* urlKey;
};
inline constexpr ConfigFile kKeysFile{"keys.ini", "keysUrl"};
inline constexpr ConfigFile kEventsFile{"events.ini", "eventsUrl"};

/// How the events file names a tracker and the entries of its parameter table.
struct Tracker {
    const char* token;
    const char* countKey;
    const char* namePrefix;
    const char* valuePrefix;
};
inline constexpr Tracker kFlurry{"flurry", "flurryparamsnum", "flurrykey", "flurryvalue"};
inline constexpr Tracker kAppsFlyer{"appsflyer", "appsflyerparamsnum", "appsflyerkey", "appsflyervalue"};
inline constexpr Tracker kOwnAnalytics{"ulmekanalytics", "ulmekanalyticsparamsnum", "ulmekanalyticskey",
                                       "ulmekanalyticsvalue"};

inline constexpr char kFlurryKey[] = "flurry_key";
inline constexpr char kAppsFlyerKey[] = "appsflyer_key";
inline constexpr char kAppsFlyerAppId[] = "appsflyer_app_id";

inline constexpr char kParameterSection[] = "Parameter";
inline constexpr char kTrackerSection[] = "Tracker";
inline constexpr char kEventSection[] = "Event";
/// In an event's list of trackers: from now on, callers' own parameters are left out.
inline constexpr char kNotCustomEvent[] = "NotCustomEvent";

/// The events file refers to a general parameter by its place here, counted from 1.
inline constexpr std::array kGeneralParamNames{
    "platform",
    "osversion",
    "devicename",
    "deviceid",
    "latitude",
    "longitude",
    "gender",
    "userid",
    "logintype",
    "ispaiduser",
    "firsttimelogin",
    "level",
    "relativetimefromlaunch",
    "installerstorename",
    "appversion",
    "initial_chips",
    "allowed_permissions",
    "locale_language",
};

/// Where the events of our own tracker go.
std::string ownAnalyticsEndpoint();

/// One URL-encoded parameter of a query, with the "&" before it unless it is the first.
std::string addParam(std::string_view name, std::string_view value, bool first = false);

} // namespace analytics
} // namespace ulmek
