#include "SdkTest.h"
#include "base/Settings.h"
#include "protocol/records/AnalyticsParameter.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/analytics/JsonParam.h"
#include "sdk/analytics/SessionLink.h"
#include "sdk/analytics/SingularHandler.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHooks.h"
#include "sdk/storage/JsonHelper.h"
#include "sdk/util/Md5.h"
#include "session/FakeSession.h"
#include "web_server/WebServer.h"
#include "xmpp/Encoding.h"

#include <rapidjson/document.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace ulmek;
using LoginType = SessionLink::LoginType;

struct LoginState : SessionLink {
    LoginState() {
        replace(this);
        setSessionHooks({.userId = [this] { return loggedIn ? "me@game" : ""; }, .token = [] { return "to ken"; }});
    }
    ~LoginState() override {
        setSessionHooks({});
        replace(nullptr);
    }

    bool isLoggedIn() const override { return loggedIn; }
    LoginType loginType() const override { return type; }
    std::string loginTypeText() const override { return fmt::format("type{}", static_cast<int>(type)); }
    void connect(AnalyticsHandler&) override {}

    bool loggedIn = true;
    LoginType type = LoginType::Guest;
};

constexpr char kEventsFile[] = R"([Tracker]
flurryparamsnum=3
flurrykey1=who
flurryvalue1=1:19:0:abc:9:12
flurrykey2=when
flurryvalue2=13
flurrykey3=who
flurryvalue3=2
ulmekanalyticsparamsnum=1
ulmekanalyticskey1=chips
ulmekanalyticsvalue1=16
[Event]
won= FLURRY ,appsflyer,,nobody,notcustomevent
bought=ulmekanalytics
plain=flurry,NotCustomEvent
)";

class AnalyticsTest : public SdkTest {
protected:
    AnalyticsTest() {
        const std::string key = base::Settings::text("keys.analytics_file_key");
        const auto scrambled = [&key](const char* text) { return IniReader::encrypt_data(text, key); };
        pushed.keys_ini_url = server.serve(
            "/keys", fmt::format("[{}]\n{}={}\n", scrambled("android"), scrambled("flurry_key"), scrambled("Key1")));
        pushed.events_ini_url = server.serve("/events", kEventsFile);
        base::Settings::set("web.analytics", server.url("/analytics.php"));
    }

    static AnalyticsHandler& analytics() { return *AnalyticsHandler::getInstance(); }

    void launchAndLogIn() {
        restart();
        analytics().initialize();
        analytics().setParamsFromServer(pushed);
        settle();
    }

    LoginState session;
    WebServer server;
    ScriptedPlugin flurry{"AnalyticsFlurry", PluginKind::Analytics};
    AnalyticsParameter pushed{"7", "500", "false", "true", "", ""};
};

TEST_F(AnalyticsTest, TheConfigurationIsFetchedWhenItMovesAndTakesEffectAtTheNextStart) {
    launchAndLogIn();
    analytics().logEvent("won", {});
    EXPECT_THAT(flurry.takeCalls(), IsEmpty());

    launchAndLogIn();
    analytics().stop();
    EXPECT_THAT(flurry.takeCalls(), ElementsAre(R"(startSession("Key1"))", "stopSession()"));
    EXPECT_FALSE(flurry.isLoaded());

    pushed.events_ini_url = server.serve("/events2", "[Event]\nlost=flurry\n");
    launchAndLogIn();
    launchAndLogIn();
    analytics().logEvent("lost", {});
    EXPECT_EQ(flurry.takeCalls().back(), R"(logEvent("lost", {}))");
    EXPECT_THAT(server.requests(), ElementsAre("/keys", "/events", "/events2"));
}

TEST_F(AnalyticsTest, TheServersPushStartsTheDownloads) {
    FakeSession connection;
    analytics().onInitListeners();
    connection.receive(fmt::format("<iq xmlns='jabber:client' type='set' id='1'>"
                                   "<query xmlns='game:iq:analyticsparameters'><events_ini_url>{}</events_ini_url>"
                                   "</query></iq>",
                                   pushed.events_ini_url));
    settle();
    EXPECT_THAT(server.requests(), ElementsAre("/events"));
}

TEST_F(AnalyticsTest, ATrackerGetsItsTablesParametersAndTheCallersUntilAnEventSaysOtherwise) {
    launchAndLogIn();
    launchAndLogIn();
    flurry.takeCalls();
    const AnalyticsHandler::Params own{{"who", "dropped"}, {"score", "3"}};

    analytics().logEvent("won", own);
    analytics().logEvent("unlisted", own);
    analytics().logError("won", "oops", own);
    analytics().logPageView("plain", own);
    analytics().setSessionStartTime();
    analytics().setUserLevel("8");
    stage.clock().advance(25000s);
    session.loggedIn = false;
    analytics().logEvent("won", own);
    analytics().logEvent("plain", own);
    analytics().logEvent("won", own);

    const std::string later = R"(when="relativetimefromlaunch-2s", who="platform-android:logintype-NA:level-8"}))";
    EXPECT_THAT(flurry.takeCalls(),
                ElementsAre(R"(logEvent("won", {score="3", when="relativetimefromlaunch-NA", )"
                            R"(who="platform-android:logintype-Guest:level-7"}))",
                            R"(logError("won", "oops"))", "logPageView()", R"(logEvent("won", {score="3", )" + later,
                            R"(logEvent("plain", {)" + later, R"(logEvent("won", {)" + later));
}

TEST_F(AnalyticsTest, OurOwnTrackerGetsOneEncodedPayload) {
    launchAndLogIn();
    launchAndLogIn();
    analytics().logEvent("bought", {{"b", "x&y=\"z\""}, {"a", "1 2"}});
    settle();
    EXPECT_EQ(server.requests().back(),
              "/analytics.php?payload=" +
                  talk_base::UrlEncodeString(
                      R"({"eventId":"bought","a":"1 2","b":"x&y=\"z\"","chips":"initial_chips-500"})"));
}

TEST(JsonParamTest, EachTypeAddsItsOwnShape) {
    using Type = analytics::JsonParam::Type;
    rapidjson::Document document(rapidjson::kObjectType);
    for (const Type type : {Type::Object, Type::Array, Type::Text, Type::Integer, Type{7}})
        analytics::addParamToJson({&document, fmt::format("n{}", static_cast<int>(type)), "12", {"a", "b"}, type});
    EXPECT_EQ(JsonHelper::getInstance()->getJsonString(document),
              R"({"ObjectDefaultName":{"n3":"12"},"n4":["a","b"],"n5":"12","n6":12})");
}

TEST_F(AnalyticsTest, AttributionGetsItsSessionEventsAndThePushToken) {
    ScriptedPlugin singular("PluginSingular", PluginKind::Analytics);
    SingularHandler::getInstance()->startSession("key", "secret", "user");
    SingularHandler::getInstance()->logEvent("won", {{"a", "1"}});
    analytics().onPushTokenReceived("push");
    EXPECT_THAT(singular.takeCalls(), ElementsAre(R"(init("key", "secret", "user"))", R"(trackEvent("won", {a="1"}))",
                                                  R"(registerForUninstallTracking("push"))"));
}

class InstallTrackerTest : public AnalyticsTest {
protected:
    static void notify(InstallTracker::RequestType type, const std::string& referral = {}) {
        analytics().notifyServer(type, referral);
        runMainThread();
    }

    InstallTracker& tracker = *InstallTracker::getInstance();
};

TEST_F(InstallTrackerTest, AReferralWaitsForALoginAndAGuestsPasswordStaysHome) {
    session.loggedIn = false;
    notify(InstallTracker::REQUEST_LOGIN, "campaign");
    session.loggedIn = true;
    notify(InstallTracker::REQUEST_LOGIN);
    session.type = LoginType::Google;
    notify(InstallTracker::REQUEST_LOGIN);
    EXPECT_THAT(device->methods().callsOf("notifyLogin"),
                ElementsAre(java::Arguments{"PlayStore", "me@game", "", "type1", "", "2.0", "campaign"},
                            java::Arguments{"PlayStore", "me@game", "to ken", "type3", "", "2.0", ""}));
}

TEST_F(InstallTrackerTest, TheInstallIsAnnouncedUntilTheSignedQueryHasSucceeded) {
    base::Settings::set("web.install_tracker", server.url("/it.php"));
    tracker.build_http_request(); // Finds the location first, and is then refused.
    settle();
    notify(InstallTracker::REQUEST_INSTALL);

    server.serve("/it.php", "ok");
    tracker.location_callback("1.5", "2.5");
    settle();
    notify(InstallTracker::REQUEST_INSTALL);
    EXPECT_THAT(device->methods().callsOf("notifyInstall"), ElementsAre(java::Arguments{"PlayStore", "", "2.0"}));

    ASSERT_THAT(server.requests(), SizeIs(2));
    const std::string query = server.requests().back().substr(std::string_view("/it.php?").size());
    const std::string signedPart = query.substr(0, query.find("&sig="));
    EXPECT_THAT(signedPart, HasSubstr("&user=&fbToken=&guestToken=&operator="));
    EXPECT_THAT(signedPart, testing::EndsWith("&lat=1.5&long=2.5&user_ids=&installed_apps=&it_version=2.0"));
    EXPECT_EQ(query, signedPart + "&sig=" + md5(signedPart + DeviceHelper::getInstance()->getAndroidId()));
}

TEST_F(InstallTrackerTest, EachKindOfLoginSendsItsOwnToken) {
    base::Settings::set("keys.guest_token_prefix", "<");
    base::Settings::set("keys.guest_token_suffix", ">");
    const std::string guestToken = md5("<me@game>");
    const std::tuple<LoginType, std::string, std::string> cases[] = {
        {LoginType::Guest, "&fbToken=&guestToken=" + guestToken, guestToken},
        {LoginType::Social, "&fbToken=to+ken&guestToken=", "to+ken"},
        {LoginType::Google, "&fbToken=&guestToken=", "to+ken"},
        {LoginType::Apple, "", ""},
    };
    for (const auto& [type, pairs, token] : cases) {
        session.type = type;
        const std::string query = tracker.getAllParams(InstallTracker::REQUEST_LOGIN, true);
        EXPECT_THAT(query, HasSubstr("&user=me%40game" + pairs + "&operator="));
        EXPECT_THAT(query, HasSubstr("&token=" + token + "&token_type="));
    }
}

} // namespace
} // namespace test
