/*
 * Drives the Facebook wrappers against two scripted plugins and checks which callback hears which
 * result. A test calls the wrapper, looks at the call the plugin received, and then reports a
 * result code or a graph answer as the plugin would. The agent plugin handles logins and graph
 * requests, while the user plugin handles permissions, app requests and profile data. Friend lists
 * come in pages, so each answer may lead to another request before the callback is heard.
 */
#include "SdkTest.h"
#include "sdk/social/FacebookHandler.h"
#include "sdk/storage/CredentialStore.h"
#include "social/FacebookHandlerVexlo.h"
#include "talk/CFriend.h"

namespace test {
namespace {

using plugin::event::kAction;

class SocialTest : public SdkTest {
protected:
    static FacebookHandler& social() { return *FacebookHandler::getInstance(); }

    // Only sets what the plugins answer when asked. It reports no event, so a login already under
    // way does not end by it.
    void setLoggedIn() {
        agent.answer("isLoggedIn", true);
        agent.answer("getAccessToken", "token");
        agent.answer("getUserId", "42");
        user.answer("getPermissionList", "email,friends");
    }

    // Each friend becomes id/name/link, so a missing link shows as a trailing slash and an empty
    // list as the bare word.
    FriendPager::Callback hearFriends() {
        return [this](FriendPager::Friends friends) {
            std::string line = "friends";
            for (const auto& entry : friends)
                line += fmt::format(" {}/{}/{}", entry->GetFriendId(), entry->GetFriendName(), entry->getImageLink());
            heard.push_back(line);
        };
    }

    java::Arguments lastGraphRequest() const { return agent.lastArguments("graphRequest"); }
    // The fourth argument of a request comes back as the first part of its answer. This is how the
    // wrapper can tell which request is being answered.
    void answer(const java::Arguments& request, const std::string& json) const {
        agent.report(plugin::event::kGraph, 0, {request.at(3), json});
    }

    ScriptedPlugin agent{plugin::kSocialAgentName, PluginKind::User};
    ScriptedPlugin user{"UserFacebook", PluginKind::User};
};

TEST_F(SocialTest, ACancelDoesNotHideTheNextLoginsFailure) {
    for (const ScriptedPlugin* source : {&user, &agent}) {
        // The failure without a cancel stands between two cancels, so the flag must be set,
        // cleared and set again. Either plugin may report it.
        for (const std::string message : {"Cancelled", "No network", "User cancelled"}) {
            social().login("email", hear("login"));
            source->report(kAction, plugin::kLoginFailed, {message});
            EXPECT_THAT(takeHeard(), ElementsAre("login false"));
            EXPECT_EQ(social().wasLoginFailedDueToCancellation(), message != "No network");
        }
    }
}

TEST_F(SocialTest, OnlyAMissingPermissionMakesALoggedInPlayerWait) {
    setLoggedIn();
    social().login("friends,email", hear("login"));
    social().requestForPermission("email", hear("permission"));
    EXPECT_THAT(takeHeard(), ElementsAre("login true", "permission true"));
    // An empty list means that the plugin was not called at all: the permissions were already
    // there, whatever their order.
    EXPECT_THAT(agent.lastArguments("login"), IsEmpty());

    // Permissions are compared as whole names and with their case. "Friends" differs from the
    // granted "friends", and "friend" is only the start of it, so both calls have to ask.
    social().login("email,Friends", hear("login"));
    social().requestForPermission("friend", hear("permission"));
    EXPECT_THAT(heard, IsEmpty());
    agent.report(kAction, plugin::kLoginSucceeded);
    user.report(kAction, plugin::kPermissionRefused);
    EXPECT_THAT(heard, ElementsAre("login true", "permission false"));
}

TEST_F(SocialTest, TheThirdPartyIdEndsItsLoginAndReadsTheSameEveryTime) {
    social().loginWithThirdPartyId("email", hear("login"));
    // The player counts as logged in only after the login was asked for, or the call could have
    // been answered without the plugin.
    setLoggedIn();
    agent.report(kAction, plugin::kLoginSucceeded);
    // Success alone does not end this login; the callback waits until the id has been fetched as
    // well.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(user.takeCalls(), ElementsAre("fetchThirdPartyId()"));

    user.report(kAction, plugin::kThirdPartyIdReceived, {"AbC_d"});
    EXPECT_THAT(heard, ElementsAre("login true"));
    // Each capital becomes an underscore and its small letter, and an underscore is doubled: A, b,
    // C, _, d give _a, b, _c, __, d. The second read guards against converting the stored id
    // again, which would give __ab__c____d.
    EXPECT_EQ(social().getThirdPartyId(), "_ab_c__d");
    EXPECT_EQ(social().getThirdPartyId(), "_ab_c__d");
    social().logout();
    EXPECT_EQ(social().getThirdPartyId(), "");
}

TEST_F(SocialTest, AnAppRequestsResultNamesItsRecipients) {
    // The first item of a successful message is the request id and the others are recipients.
    // Without an id the result counts as failed, even though the code reports success.
    const std::tuple<int, std::string, std::string> cases[] = {
        {3, "r1,a,b", "false||r1|a b"},
        {3, "r1,", "false||r1|"},
        {3, "", "true|Invite success but request id is null||"},
        {4, "refused", "true|refused||"},
    };
    for (const auto& [code, message, expected] : cases) {
        const auto describe = [this](const Invite& invite) {
            heard.push_back(fmt::format("{}|{}|{}|{}", invite.failed, invite.message, invite.requestId,
                                        fmt::join(invite.recipientIds, " ")));
        };
        social().inviteFriend("Hi", std::vector<std::string>{"1", "2"}, describe, true);
        user.report(kAction, code, {message});
        EXPECT_THAT(takeHeard(), ElementsAre(expected));
        EXPECT_THAT(user.takeCalls(), ElementsAre(R"(gameRequest("Hi", "1,2", true))"));
    }
}

TEST_F(SocialTest, EachOtherResultGoesToItsOwnCallback) {
    social().share("text", hear("share"));
    social().appRequest(hear("invite"), "a", "b");
    social().getRefferalCode(hear("referral"));
    social().getEmailId(hear("email"));
    social().getName(hear("name"));
    EXPECT_EQ(social().getGender(), "");
    // Every code carries its own number as text, so each line heard shows which code reached which
    // callback. Codes without a listener must pass silently.
    for (int code = 0; code <= 23; ++code)
        user.report(kAction, code, {std::to_string(code)});
    EXPECT_THAT(heard, ElementsAre("share true", "share false", "invite true", "invite false", "referral 12",
                                   "referral 13", "email 19", "email ", "name 21", "name "));
    // Forgets the earlier calls, so the check below proves that the gender is now read from the
    // stored report and not asked for again.
    user.takeCalls();
    EXPECT_EQ(social().getGender(), "7");
    EXPECT_THAT(user.takeCalls(), IsEmpty());
}

TEST_F(SocialTest, WithoutAnyPluginALoginFailsAndTheRestIsDropped) {
    java::uninstallAllPlugins();
    social().login("email", hear("login"));
    social().getName(hear("name"));
    social().logPurchase(1, "USD", {});
    social().getGameFriends(hearFriends());
    runMainThread();
    // The name request gets no answer, while the friend list comes back empty so that its caller
    // is not left waiting.
    EXPECT_THAT(heard, ElementsAre("login false", "friends"));
    EXPECT_FALSE(social().wasLoginFailedDueToCancellation());
}

TEST_F(SocialTest, FriendsAreGatheredOverPagesAndOddEntriesSkipped) {
    social().getInvitableFriends(hearFriends());
    // The entry 7 is no object and the id 2 is no string, so both are skipped. The "next" link is
    // what makes the wrapper ask for another page, from cursor c1.
    answer(lastGraphRequest(), R"({"data":[{"id":"1","name":"A","picture":{"data":{"url":"u"}}},7,{"id":2,"name":"B"}],
                                   "paging":{"next":"n","cursors":{"after":"c1"}}})");
    EXPECT_EQ(lastGraphRequest().at(0), java::Value("/me/invitable_friends"));
    EXPECT_EQ(lastGraphRequest().at(2), java::Value(java::StringMap{{"after", "c1"}, {"limit", "1000"}}));
    // This page has a cursor but no "next", so the gathering ends here. A picture of the wrong
    // shape costs only the link, not the friend.
    answer(lastGraphRequest(), R"({"data":[{"id":"3","name":"C","picture":3}],"paging":{"cursors":{"after":"c2"}}})");

    social().getGameFriends(hearFriends());
    answer(lastGraphRequest(), R"({"data":[{"id":"1","name":"A","picture":{"data":{"url":"u"}}}],
                                   "paging":{"next":"n","cursors":{"after":"c1"}}})");
    // An unreadable page ends the gathering, and the friends found so far are still delivered.
    // Game friends come without a link even when the answer holds one.
    answer(lastGraphRequest(), "no json");
    EXPECT_THAT(heard, ElementsAre("friends 1/A/u 3/C/", "friends 1/A/"));
}

TEST_F(SocialTest, TheGamesOwnFetchNeedsALoginAndASecondOneReplacesTheFirst) {
    FacebookHandlerVexlo& handler = *FacebookHandlerVexlo::sharedInstance();
    // A stored token alone is not enough: the first fetch must send nothing until the player is
    // logged in.
    ulmek::CredentialStore::getInstance()->setStringForKey("FB_AccessTokenKey", "stored");
    handler.fetchInvitableFriends(hearFriends());
    EXPECT_THAT(lastGraphRequest(), IsEmpty());

    setLoggedIn();
    handler.fetchInvitableFriends(hearFriends());
    const java::Arguments first = lastGraphRequest();
    EXPECT_EQ(first.at(2), java::Value(java::StringMap{{"access_token", "stored"}}));
    handler.fetchInvitableFriends(hearFriends());
    // The answer to the replaced request arrives first and must be ignored, or the old friend
    // would reach the new callback.
    answer(first, R"({"data":[{"id":"1","name":"Old"}]})");
    answer(lastGraphRequest(), R"({"data":[{"id":"2","name":"New"}]})");
    EXPECT_THAT(heard, ElementsAre("friends 2/New/"));

    handler.doLogOut();
    EXPECT_EQ(ulmek::CredentialStore::getInstance()->getStringForKey("FB_AccessTokenKey"), "");
}

} // namespace
} // namespace test
