// The game's own small bridge to the social network: a login that is kept, and the friends who can be invited.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/social/FriendPager.h"

class FacebookHandlerVexlo : public ulmek::Singleton<FacebookHandlerVexlo> {
public:
    static FacebookHandlerVexlo* sharedInstance() { return getInstance(); }

    FacebookHandlerVexlo();

    /// Ends in AppCore::socialLoginDone.
    void doLogin();
    void checkForDirectFBLogin() { doLogin(); }
    void doLogOut();

    /// While logged out, the callback is never called.
    void fetchInvitableFriends(FriendPager::Callback callback);
    void fetchInvitableFriends(const std::string& afterCursor) { _friends.requestPage(afterCursor); }
    void onInvitableFriendsRetrieved(int /*code*/, const std::string& json) { _friends.onPage(json); }

private:
    FriendPager _friends;
};
