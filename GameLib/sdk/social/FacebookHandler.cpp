#include "sdk/social/FacebookHandler.h"

#include "base/Text.h"
#include "log/Log.h"
#include "sdk/plugin/PluginKinds.h"
#include "sdk/plugin/SocialAgent.h"

#include <fmt/format.h>

#include <algorithm>

using plugin::SocialAgent;
using ulmek::Log;

namespace {

constexpr char kLogTag[] = "FacebookHandler";
const plugin::StringMap kPageSize{{"limit", "1000"}};

void trace(const char* text) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "%s", text);
}

/// Takes a copy, since the callback may replace itself.
template <class Callback, class Result>
void answer(Callback callback, Result result) {
    if (callback)
        callback(std::move(result));
}

Invite failedInvite(const std::string& message) {
    return {.failed = true, .message = message, .requestId = {}, .recipientIds = {}};
}

/// From "requestId,id1,id2".
Invite sentInvite(const std::string& message) {
    const std::vector<std::string> pieces = getVectorFromCommaSeperatedString(message);
    if (pieces.empty())
        return failedInvite("Invite success but request id is null");
    return {.message = {}, .requestId = pieces.front(), .recipientIds = {pieces.begin() + 1, pieces.end()}};
}

} // namespace

std::vector<std::string> getVectorFromCommaSeperatedString(const std::string& text) {
    std::vector<std::string_view> pieces = base::split(text, ',');
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return {pieces.begin(), pieces.end()};
}

FacebookHandler::FacebookHandler()
    : _invitableFriends("/me/invitable_friends", FriendPager::Pictures::Read),
      _gameFriends("/me/friends", FriendPager::Pictures::Skipped),
      _plugin(plugin::load<plugin::UserPlugin>("UserFacebook")) {
    if (_plugin)
        _plugin->setListener(this);
}

FacebookHandler::~FacebookHandler() = default;

bool FacebookHandler::hasPlugin() const {
    if (!_plugin)
        Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "not able to initiate protocolUser");
    return _plugin != nullptr;
}

void FacebookHandler::call(const char* method, const java::Arguments& arguments) const {
    if (hasPlugin())
        _plugin->call(method, arguments);
}

template <class Callback>
void FacebookHandler::request(Callback& slot, Callback callback, const char* method, const java::Arguments& arguments) {
    if (!hasPlugin())
        return;
    slot = std::move(callback);
    _plugin->call(method, arguments);
}

void FacebookHandler::login(const std::string& permissions, FlagCallback callback) {
    trace("login");
    loginCancelled = false;
    _callbacks.login = std::move(callback);
    if (isLoggedIn() && isPermissionGranted(permissions)) {
        answer(_callbacks.login, true);
        return;
    }
    SocialAgent::getInstance()->login(permissions, [](int code, const std::string& message) {
        Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "type is %d, msg is %s", code, message.c_str());
        getInstance()->onLoginEnded(message);
    });
}

void FacebookHandler::onLoginEnded(const std::string& message) {
    if (message.find("cancel") != std::string::npos || message.find("Cancel") != std::string::npos)
        loginCancelled = true;
    answer(_callbacks.login, isLoggedIn());
}

void FacebookHandler::loginWithThirdPartyId(const std::string& permissions, FlagCallback callback) {
    login(permissions, [this, callback = std::move(callback)](bool loggedIn) {
        if (!loggedIn) {
            answer(callback, false);
            return;
        }
        _callbacks.login = callback;
        fetchThirdPartyId();
    });
}

void FacebookHandler::logout() {
    _thirdPartyId.clear();
    SocialAgent::getInstance()->logout();
}

void FacebookHandler::restoreSession(const std::string& text1, const std::string& text2) {
    call("restoreSession", {text1, text2});
}

bool FacebookHandler::isLoggedIn() const {
    return !getAccessToken().empty() && !getUserId().empty();
}

std::string FacebookHandler::getAccessToken() const {
    const SocialAgent* agent = SocialAgent::getInstance();
    return agent->isLoggedIn() ? agent->getAccessToken() : std::string();
}

std::string FacebookHandler::getUserId() const {
    return SocialAgent::getInstance()->getUserId();
}

void FacebookHandler::fetchThirdPartyId() {
    call("fetchThirdPartyId");
}

std::string FacebookHandler::getThirdPartyId() const {
    std::string escaped;
    for (const char letter : _thirdPartyId) {
        const bool capital = letter >= 'A' && letter <= 'Z';
        if (capital || letter == '_')
            escaped += '_';
        escaped += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return escaped;
}

std::vector<std::string> FacebookHandler::getGrantedPermissions() {
    return getVectorFromCommaSeperatedString(hasPlugin() ? _plugin->callForText("getPermissionList") : std::string());
}

bool FacebookHandler::isPermissionGranted(const std::string& permissions) {
    const std::vector<std::string> granted = getGrantedPermissions();
    return std::ranges::all_of(getVectorFromCommaSeperatedString(permissions), [&granted](const std::string& wanted) {
        return std::ranges::find(granted, wanted) != granted.end();
    });
}

void FacebookHandler::requestForPermission(const std::string& permissions, FlagCallback callback) {
    if (!hasPlugin())
        return;
    if (isPermissionGranted(permissions))
        answer(std::move(callback), true);
    else
        request(_callbacks.permission, std::move(callback), "requestForPermission", {permissions});
}

void FacebookHandler::getEmailId(TextCallback callback) {
    request(_callbacks.email, std::move(callback), "fetchEmailId");
}

void FacebookHandler::getName(TextCallback callback) {
    request(_callbacks.name, std::move(callback), "fetchName");
}

void FacebookHandler::getRefferalCode(TextCallback callback) {
    request(_callbacks.referral, std::move(callback), "getRefferalCode");
}

std::string FacebookHandler::getGender() {
    if (_gender.empty())
        call("getGender");
    return _gender;
}

void FacebookHandler::inviteFriend(const std::string& message, const std::string& friendId, InviteCallback callback,
                                   bool flag) {
    request(_callbacks.invite, std::move(callback), "gameRequest", {message, friendId, flag});
}

void FacebookHandler::inviteFriend(const std::string& message, const std::vector<std::string>& friendIds,
                                   InviteCallback callback, bool flag) {
    inviteFriend(message, fmt::to_string(fmt::join(friendIds, ",")), std::move(callback), flag);
}

void FacebookHandler::share(const std::string& text, FlagCallback callback) {
    request(_callbacks.share, std::move(callback), "share", {text});
}

void FacebookHandler::appRequest(FlagCallback callback, const std::string& text1, const std::string& text2) {
    request(_callbacks.appInvite, std::move(callback), "appInvite", {text1, text2});
}

void FacebookHandler::getInvitableFriends(FriendPager::Callback callback) {
    getInvitableFriends(getAccessToken(), std::move(callback));
}

void FacebookHandler::getInvitableFriends(const std::string& /*token*/, FriendPager::Callback callback) {
    _invitableFriends.start(kPageSize, std::move(callback));
}

void FacebookHandler::getGameFriends(FriendPager::Callback callback) {
    getGameFriends(getAccessToken(), std::move(callback));
}

void FacebookHandler::getGameFriends(const std::string& /*token*/, FriendPager::Callback callback) {
    _gameFriends.start(kPageSize, std::move(callback));
}

void FacebookHandler::activateApp() {
    call("activateApp");
}

void FacebookHandler::deactivateApp() {
    call("deactivateApp");
}

void FacebookHandler::publishInstall() {
    call("publishInstall");
}

void FacebookHandler::logEvent(const std::string& name, const std::string& value, const plugin::StringMap& parameters) {
    call("logEvent", {name, value, parameters});
}

void FacebookHandler::logPurchase(float price, const std::string& currency, const plugin::StringMap& parameters) {
    call("logPurchase", {price, currency, parameters});
    SocialAgent::getInstance()->logPurchase(price, currency);
}

void FacebookHandler::onActionResult(plugin::UserPlugin* /*source*/, int code, const std::string& message) {
    switch (code) {
    case plugin::kLoginSucceeded:
    case plugin::kLoginFailed:
        return onLoginEnded(message);
    case plugin::kRequestSent:
        trace("Invite Success called ");
        return answer(_callbacks.invite, sentInvite(message));
    case plugin::kRequestFailed:
        trace("Invite Error called ");
        return answer(_callbacks.invite, failedInvite(message));
    case plugin::kPostShared:
        trace("Sharing success");
        return answer(_callbacks.share, true);
    case plugin::kPostFailed:
        trace("Sharing Error called ");
        return answer(_callbacks.share, false);
    case plugin::kGenderReceived:
        trace("Gender Type called ");
        _gender = message;
        return;
    case plugin::kAppInviteSent:
    case plugin::kAppInviteFailed:
        return answer(_callbacks.appInvite, code == plugin::kAppInviteSent);
    case plugin::kThirdPartyIdReceived:
        _thirdPartyId = message;
        return answer(_callbacks.login, isLoggedIn());
    case plugin::kThirdPartyIdFailed:
        return answer(_callbacks.login, false);
    case plugin::kReferralReceived:
    case plugin::kReferralFailed:
        return answer(_callbacks.referral, message);
    case plugin::kPermissionGranted:
    case plugin::kPermissionRefused:
        return answer(_callbacks.permission, code == plugin::kPermissionGranted);
    case plugin::kEmailReceived:
    case plugin::kEmailFailed:
        return answer(_callbacks.email, code == plugin::kEmailReceived ? message : std::string());
    case plugin::kNameReceived:
    case plugin::kNameFailed:
        return answer(_callbacks.name, code == plugin::kNameReceived ? message : std::string());
    default:
        return;
    }
}
