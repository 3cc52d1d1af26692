// How each kind of plugin reports to its wrapper.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plugin {

using StringMap = std::map<std::string, std::string>;

class AdsPlugin;
class AnalyticsPlugin;
class SharePlugin;
class StorePlugin;
class UserPlugin;

/// The codes of an ads result. Not every plugin uses all of them.
enum AdsResult {
    kAdsReceived = 0,
    kAdsShown = 1,
    kAdsDismissed = 2,
    kAdsError = 6,
    kAdsConnected = 7,
    kAdsConnectFailed = 8,
    kAdsRewarded = 9,
    kAdsSkipped = 10,
};

class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void onAdsResult(int code, const std::string& message) = 0;
    /// The result of a plugin that serves several ads at once.
    virtual void onUlmekAdsResult(int /*adType*/, int /*code*/, const std::string& /*unitId*/,
                                  const std::string& /*message*/) {}
    virtual void onPoints(int /*points*/) {}
};

/// The codes of the social network's action results.
enum UserAction {
    kLoginSucceeded = 0,
    kLoginFailed = 1,
    kRequestSent = 3,
    kRequestFailed = 4,
    kPostShared = 5,
    kPostFailed = 6,
    kGenderReceived = 7,
    kAppInviteSent = 8,
    kAppInviteFailed = 9,
    kThirdPartyIdReceived = 10,
    kThirdPartyIdFailed = 11,
    kReferralReceived = 12,
    kReferralFailed = 13,
    kPermissionGranted = 17,
    kPermissionRefused = 18,
    kEmailReceived = 19,
    kEmailFailed = 20,
    kNameReceived = 21,
    kNameFailed = 22,
};

class UserListener {
public:
    virtual ~UserListener() = default;
    /// A result without a message has an empty one.
    virtual void onActionResult(UserPlugin* source, int code, const std::string& message) = 0;
};

/// The codes of the store's results. Every code but the first is a failure.
enum StoreResult { kStoreSuccess = 0, kStoreFailed = 1, kStoreCancelled = 2 };

/// Called on the thread that delivers the store's answer.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    /// A success has (message, purchase JSON, signature); a failure has (error, product id, nothing).
    virtual void onPayResult(int code, const std::string& text1, const std::string& text2,
                             const std::string& text3) = 0;
    virtual void onProductsResult(int code, const std::vector<StringMap>& products) = 0;
};

enum ShareResult {
    kShareCancelled = 2,
    kShareClosed = 4,
    kShareAppMissing = 5,
    kShareMailNotConfigured = 6,
    kShareFailed = 7,
    kSharePermissionDenied = 8,
};

class ShareListener {
public:
    virtual ~ShareListener() = default;
    virtual void onShareResult(int code, const std::string& message) = 0;
};

} // namespace plugin
