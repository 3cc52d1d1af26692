// The wrapper's choice of login and server. The application isn't launched, so it shows nothing.
#include "SessionFixture.h"

#include "app/AppCore.h"
#include "base/Settings.h"
#include "engine/storage/UserDefault.h"
#include "java/MethodTable.h"
#include "sdk/storage/CredentialStore.h"
#include "talk/CMainApp.h"
#include "xmpp/Encoding.h"

using namespace testing;

namespace {

// The guest's default nickname ends in the last four characters, "cdef".
const std::string kDeviceId = "0123456789abcdef";

class Wrapper : public ServerTest {
protected:
    // The members `app` and `wrapper` already exist when this body runs, but StartApp() must come
    // last: the device's identity, the peer's port and the plain transport have to be in place
    // before it.
    Wrapper() {
        const auto device = std::make_shared<java::MethodTable>();
        device->defineConstant({java::kDeviceHelper, "getAndroidId", "()Ljava/lang/String;"}, kDeviceId);
        java::setBackend(device);
        base::Settings::set("server.plain_port", std::to_string(peer.port()));
        defaults.setBoolForKey("use_tls", false);
        wrapper.StartApp();
    }
    // The settings and the Java backend are global, so they would carry over into later tests.
    ~Wrapper() override {
        base::Settings::resetToDefaults();
        java::setBackend(nullptr);
    }

    /// Starts a login, and returns all that the server gets to see of it.
    std::string attemptLogin() {
        wrapper.DoLoginMainApp();
        const std::string bytes = fmt::to_string(fmt::join(peer.takeWrites(), ""));
        // Ends the attempt without a new login, so that a test can call this again and see only
        // the next one.
        jabber().Clear(false);
        return bytes;
    }
    static auto logsInAs(const std::string& user, const std::string& password, const char* domainSetting) {
        // This is the SASL PLAIN message: an empty authorisation identity, then user and password,
        // each after a NUL. For "fb_42" and "token" it is NUL fb_42 NUL token. The NULs are added
        // as characters, since a string literal would end at them.
        return AllOf(HasSubstr(talk_base::encodeBase64('\0' + user + '\0' + password)),
                     HasSubstr(base::Settings::text(domainSetting)));
    }

    engine::UserDefault& defaults = *engine::UserDefault::getInstance();
    ulmek::CredentialStore& secrets = *ulmek::CredentialStore::getInstance();
    AppCore app;
    CMainApp wrapper;
};

TEST_F(Wrapper, AGuestsNameHidesThePassword) {
    EXPECT_THAT(attemptLogin(), logsInAs(ulmek::md5(kDeviceId), kDeviceId, "domains.guest"));
    EXPECT_EQ(defaults.getStringForKey("GuestNickNameKey"), "Guest_cdef");
    // The guest's password is the device's identity itself, and it must not be stored.
    EXPECT_EQ(secrets.getStringForKey("pass"), "");
    EXPECT_TRUE(app.loginInProgress);

    defaults.setStringForKey("GuestNickNameKey", "Asha");
    attemptLogin();
    EXPECT_EQ(defaults.getStringForKey("GuestNickNameKey"), "Asha");
}

TEST_F(Wrapper, AnAccountLogsInAndIsStoredOrFallsBackToTheGuest) {
    struct Case {
        const char* kind;
        const char* idKey;
        const char* tokenKey;
        std::string user;
        const char* domain;
    };
    const Case cases[] = {
        {"Facebook", "FB_UserIdKey", "FB_AccessTokenKey", "fb_42", "domains.social"},
        {"google", "googleuserid", "googleauthtoken", ulmek::md5("42"), "domains.google"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        // The first attempt has an identity but no token, so it goes out as the guest and clears
        // LoginKey. That is why the key is set again before the second attempt, which has both.
        defaults.setStringForKey("LoginKey", each.kind);
        defaults.setStringForKey(each.idKey, "42");
        EXPECT_THAT(attemptLogin(), logsInAs(ulmek::md5(kDeviceId), kDeviceId, "domains.guest"));
        EXPECT_EQ(defaults.getStringForKey("LoginKey"), "");

        defaults.setStringForKey("LoginKey", each.kind);
        secrets.setStringForKey(each.tokenKey, "token");
        EXPECT_THAT(attemptLogin(), logsInAs(each.user, "token", each.domain));
        EXPECT_EQ(secrets.getStringForKey("user"), each.user);
        EXPECT_EQ(secrets.getStringForKey("pass"), "token");
    }
}

TEST_F(Wrapper, AnAppleLoginInTheBackgroundIsOnlyPrepared) {
    defaults.setStringForKey("LoginKey", "apple");
    defaults.setStringForKey("appleuserid", "ap_42");
    secrets.setStringForKey("appleauthtoken", "token");
    // Not one byte may reach the server, yet the user and the device's identity must be ready for
    // a later login.
    EXPECT_EQ(attemptLogin(), "");
    EXPECT_EQ(secrets.getStringForKey("user"), "ap_42");
    EXPECT_EQ(wrapper.GetClientSettings()->device_id, kDeviceId);

    defaults.setStringForKey("LoginKey", "");
    EXPECT_THAT(attemptLogin(), Not(HasSubstr("apple")));
}

TEST_F(Wrapper, ALoginWhoseThreadHasNotYetConnectedIsLeftAlone) {
    // Starts a login outside DoLoginMainApp(), which must then change nothing. A guest login would
    // have moved the host to domains.guest.
    jabber().TrackLocationAndLogin();
    wrapper.DoLoginMainApp();
    EXPECT_FALSE(app.loginInProgress);
    EXPECT_EQ(wrapper.GetClientSettings()->host, base::Settings::text("domains.social"));
}

TEST_F(Wrapper, TheTransportFollowsTheStoredChoiceUnlessPlainIsForced) {
    wrapper.setUseTls(true);
    EXPECT_TRUE(wrapper.isUsingTLS());
    EXPECT_EQ(wrapper.GetClientSettings()->server.port(), base::Settings::number("server.tls_port"));

    // Forcing plain overrides the choice for the connection only. The stream header is then
    // readable in the bytes, while the stored flag stays true.
    base::Settings::set("server.transport", "plain");
    EXPECT_THAT(attemptLogin(), HasSubstr("<stream:stream"));
    EXPECT_TRUE(defaults.getBoolForKey("use_tls"));
}

} // namespace
