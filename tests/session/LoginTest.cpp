/*
 * Drives logins through jabber() against the fixture's peer and checks both ends: the bytes the
 * peer receives, and the events and settings on the client's side. A login first connects and
 * sends its credentials; the session counts as open only once the peer accepts it. Until it is
 * cleared or logged out, a further login has no effect.
 */
#include "SessionFixture.h"

#include "sdk/device/DeviceHelper.h"
#include "sdk/location/LocationRetriever.h"
#include "xmpp/Encoding.h"

using namespace testing;

namespace {

using Login = SessionTest;

TEST_F(Login, EachKindSendsItsOwnCredentials) {
    struct Case {
        std::function<void()> login;
        std::string user;
        std::string kind;
    };
    // The rows build on each other: the Apple login is expected to send the user left by the
    // Facebook row before it, under the kind guest.
    const Case cases[] = {
        {[] { jabber().LoginGuest("secret"); }, ulmek::md5("secret"), "guest"},
        {[] { jabber().LoginGoogle("42", "secret"); }, ulmek::md5("42"), "google"},
        {[] { jabber().LoginFacebook("fb_42", "secret"); }, "fb_42", "facebook"},
        {[] { jabber().LoginApple("ignored", "secret"); }, "fb_42", "guest"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        EXPECT_EQ(jabber().getLoginTypeValue(), "none");
        each.login();
        // SASL PLAIN: an empty authorization identity, the user and the password, parted by zero
        // bytes.
        EXPECT_THAT(sent().Str(), HasSubstr(talk_base::encodeBase64('\0' + each.user + '\0' + "secret")));
        EXPECT_EQ(jabber().getLoginTypeValue(), each.kind);
        jabber().DoLogout(true);
        settle();
    }
}

TEST_F(Login, OpensTheSessionAndAnnouncesThePlayer) {
    jabber().LoginGuest("device-1");
    settle();
    EXPECT_TRUE(jabber().IsLoggingIn());
    EXPECT_TRUE(jabber().GetMyJid().empty());

    peer.acceptLogin(kMyJid);
    EXPECT_THAT(takeEvents(), ElementsAre("in"));
    EXPECT_THAT(peer.takeStanzas(),
                Contains(ResultOf(PrintToString<buzz::XmlElement>, HasSubstr("<status>Available<"))));
    EXPECT_EQ(ulmek::DeviceHelper::getInstance()->getUserID(), kMyJid);
    EXPECT_EQ(ulmek::DeviceHelper::getInstance()->getToken(), "device-1");
}

TEST_F(Login, IsRefusedUntilTheLastOneIsCleared) {
    logIn();
    jabber().LoginFacebook("fb_42", "token");
    jabber().DoNormalLogin();
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(peer.connectionCount(), 1);
    EXPECT_EQ(jabber().GetSettings()->user, ulmek::md5("device-1"));
    EXPECT_EQ(jabber().getLoginTypeValue(), "guest");
}

TEST_F(Login, IgnoresLaterChangesOfTheSettings) {
    jabber().LoginFacebook("fb_42", "token");
    jabber().GetSettings()->user.clear();
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end: 1 + 5 + 1 + 5 = 12.
    EXPECT_THAT(sent().Str(), HasSubstr(talk_base::encodeBase64({"\0fb_42\0token", 12})));
}

TEST_F(Login, CanWaitForTheLocation) {
    jabber().GetSettings()->user = "asha";
    jabber().TrackLocationAndLogin();
    settle();
    EXPECT_EQ(peer.connectionCount(), 0);

    ulmek::LocationRetriever::getInstance()->onLocationUpdated(true, "28.6", "77.2");
    settle();
    EXPECT_EQ(peer.connectionCount(), 1);
    EXPECT_EQ(jabber().GetSettings()->location, (LocationStruct{"28.6", "77.2"}));
}

} // namespace
