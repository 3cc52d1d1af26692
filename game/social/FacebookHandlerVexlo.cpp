/*
 * Logs the player in to the social network, stores the resulting token and user id, and uses the
 * token to page through invitable friends. A login ends in onLoginEnded, which stores the values
 * or shows an error and then tells the app delegate. The friends request reads the token from the
 * credential store, so a login must have stored it before.
 */
#include "social/FacebookHandlerVexlo.h"

#include "app/AppCore.h"
#include "app/DefaultsKeys.h"
#include "engine/storage/UserDefault.h"
#include "sdk/plugin/SocialAgent.h"
#include "sdk/storage/CredentialStore.h"

using plugin::SocialAgent;
using ulmek::CredentialStore;

namespace {

constexpr char kPermissions[] = "public_profile,email,user_friends";
constexpr int kErrorSeconds = 3;

void storeLogin(const std::string& token, const std::string& userId) {
    CredentialStore::getInstance()->setStringForKey(keys::kSocialToken, token);
    engine::UserDefault::getInstance()->setStringForKey(keys::kSocialUserId, userId);
}

void onLoginEnded(int /*code*/, const std::string& /*message*/) {
    const SocialAgent& agent = *SocialAgent::getInstance();
    // The agent's state decides, not the code or message handed in, so an ending that leaves the
    // agent logged out counts as a failure.
    const bool loggedIn = agent.isLoggedIn();
    if (loggedIn)
        storeLogin(agent.getAccessToken(), agent.getUserId());
    else
        AppCore::getDelegate()->showMessageDialogWithTimeout(POPUP_ERROR, "Error Logging into facebook", kErrorSeconds);
    AppCore::getDelegate()->socialLoginDone(loggedIn);
}

} // namespace

FacebookHandlerVexlo::FacebookHandlerVexlo() : _friends("/me/invitable_friends", FriendPager::Pictures::Read) {}

void FacebookHandlerVexlo::doLogin() {
    AppCore::getDelegate()->showMessageDialog(POPUP_MESSAGE, "Logging In");
    SocialAgent::getInstance()->login(kPermissions, onLoginEnded);
}

void FacebookHandlerVexlo::doLogOut() {
    SocialAgent::getInstance()->logout();
    // Overwrites both stored values, so that no later request picks up the old token.
    storeLogin({}, {});
}

void FacebookHandlerVexlo::fetchInvitableFriends(FriendPager::Callback callback) {
    if (!SocialAgent::getInstance()->isLoggedIn())
        return;
    const std::string token = CredentialStore::getInstance()->getStringForKey(keys::kSocialToken);
    _friends.start({{"access_token", token}}, std::move(callback));
}
