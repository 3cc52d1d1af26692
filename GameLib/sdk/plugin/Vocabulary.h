// The names on which the plugin framework and the plugins' side agree.
#pragma once

namespace plugin {

/// The methods behind the framework's typed operations, with their arguments.
namespace method {
inline constexpr char kDeveloperInfo[] = "setDeveloperInfo"; ///< map
inline constexpr char kDebugMode[] = "setDebugMode";         ///< flag

inline constexpr char kRequestProducts[] = "requestProducts"; ///< list of ids
inline constexpr char kPay[] = "pay";                         ///< product id, payload
inline constexpr char kConsume[] = "consume";                 ///< purchase JSON, signature

inline constexpr char kShowAds[] = "showAds";   ///< map, position
inline constexpr char kCloseAds[] = "closeAds"; ///< map

inline constexpr char kStartSession[] = "startSession"; ///< key
inline constexpr char kStopSession[] = "stopSession";
inline constexpr char kLogEvent[] = "logEvent";                           ///< name, map
inline constexpr char kLogError[] = "logError";                           ///< id, message
inline constexpr char kCatchExceptions[] = "setCaptureUncaughtException"; ///< flag

inline constexpr char kLogin[] = "login"; ///< permissions; answered by one action result
inline constexpr char kLogout[] = "logout";
inline constexpr char kIsLoggedIn[] = "isLoggedIn";
inline constexpr char kAccessToken[] = "getAccessToken";
inline constexpr char kUserId[] = "getUserId";
inline constexpr char kGraphRequest[] = "graphRequest"; ///< path, HTTP method, map, request id
inline constexpr char kLogPurchase[] = "logPurchase";   ///< price, currency
} // namespace method

/// The results, with the values that follow their code.
namespace event {
inline constexpr char kAction[] = "action";        ///< message
inline constexpr char kGraph[] = "graph";          ///< request id, JSON
inline constexpr char kPay[] = "pay";              ///< three texts
inline constexpr char kProducts[] = "products";    ///< list of maps
inline constexpr char kAds[] = "ads";              ///< message
inline constexpr char kExtendedAds[] = "ulmekAds"; ///< ad type, unit id, message
inline constexpr char kPoints[] = "points";        ///< points
inline constexpr char kShare[] = "share";          ///< message
} // namespace event

/// The user plugin behind SocialAgent.
inline constexpr char kSocialAgentName[] = "SocialAgent";

} // namespace plugin
