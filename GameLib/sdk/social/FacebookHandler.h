// The bridge to the social network: login, app requests, friends and events. Main thread only.
#pragma once

#include "java/Value.h"
#include "sdk/Singleton.h"
#include "sdk/plugin/PluginListeners.h"
#include "sdk/social/FriendPager.h"

#include <functional>

/// The result of one app request.
struct Invite {
    bool failed = false;
    /// Why it failed; empty on success.
    std::string message;
    std::string requestId;
    std::vector<std::string> recipientIds;
};

/// An empty piece between two commas counts; one after the last comma doesn't.
std::vector<std::string> getVectorFromCommaSeperatedString(const std::string& text);

/// Each operation keeps only its latest callback. Without the plugin an operation is dropped, and so is its callback.
class FacebookHandler : public plugin::UserListener, public ulmek::Singleton<FacebookHandler> {
public:
    using FlagCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(std::string)>;
    using InviteCallback = std::function<void(Invite)>;

    FacebookHandler();
    ~FacebookHandler() override;

    // The session. Permissions are comma-separated.
    void login(const std::string& permissions, FlagCallback callback);
    /// Answers only once the third-party id has arrived too.
    void loginWithThirdPartyId(const std::string& permissions, FlagCallback callback);
    void logout();
    void restoreSession(const std::string& text1, const std::string& text2);
    bool isLoggedIn() const;
    bool wasLoginFailedDueToCancellation() const { return loginCancelled; }
    std::string getAccessToken() const;
    std::string getUserId() const;
    void fetchThirdPartyId();
    /// In a form that survives lower-casing: "AbC_d" is "_ab_c__d".
    std::string getThirdPartyId() const;

    std::vector<std::string> getGrantedPermissions();
    bool isPermissionGranted(const std::string& permissions);
    void requestForPermission(const std::string& permissions, FlagCallback callback);

    // The player.
    void getEmailId(TextCallback callback);
    void getName(TextCallback callback);
    void getRefferalCode(TextCallback callback);
    /// Empty, and asked for, until the network has answered.
    std::string getGender();

    // Friends.
    void inviteFriend(const std::string& message, const std::string& friendId, InviteCallback callback, bool flag);
    void inviteFriend(const std::string& message, const std::vector<std::string>& friendIds, InviteCallback callback,
                      bool flag);
    void share(const std::string& text, FlagCallback callback);
    void appRequest(FlagCallback callback, const std::string& text1, const std::string& text2);
    void getInvitableFriends(FriendPager::Callback callback);
    void getInvitableFriends(const std::string& token, FriendPager::Callback callback);
    void getGameFriends(FriendPager::Callback callback);
    void getGameFriends(const std::string& token, FriendPager::Callback callback);

    // Analytics.
    void activateApp();
    void deactivateApp();
    void publishInstall();
    void logEvent(const std::string& name, const std::string& value, const plugin::StringMap& parameters);
    void logPurchase(float price, const std::string& currency, const plugin::StringMap& parameters);

    void onActionResult(plugin::UserPlugin* source, int code, const std::string& message) override;

private:
    struct Callbacks {
        FlagCallback login, permission, share, appInvite;
        TextCallback referral, email, name;
        InviteCallback invite;
    };

    /// Logs an error when there is none.
    bool hasPlugin() const;
    void call(const char* method, const java::Arguments& arguments = {}) const;
    /// A call whose result goes to `callback`, which waits in `slot`.
    template <class Callback>
    void request(Callback& slot, Callback callback, const char* method, const java::Arguments& arguments = {});
    void onLoginEnded(const std::string& message);

    bool loginCancelled = false;
    std::string _gender;
    std::string _thirdPartyId;
    Callbacks _callbacks;
    FriendPager _invitableFriends;
    FriendPager _gameFriends;
    std::unique_ptr<plugin::UserPlugin> _plugin;
};
