#include "BridgeTest.h"

#include "base/PostOnMainThread.h"
#include "common/ScopedEnvironment.h"
#include "engine/storage/UserDefault.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHooks.h"
#include "sdk/device/NativeCallbacks.h"
#include "sdk/device/PushNotificationHelper.h"

#include <thread>

namespace test {
namespace {

using ulmek::DeviceHelper;
namespace native = ulmek::native;

class DeviceHelperTest : public BridgeTest {
protected:
    static DeviceHelper& device() { return *DeviceHelper::getInstance(); }
    static std::string storedId() { return engine::UserDefault::getInstance()->getStringForKey("unique_identifier"); }

    void javaHasDeviceId(const std::string& id) {
        javaSide->defineConstant({java::kDeviceHelper, "getDeviceId", "(Z)Ljava/lang/String;"}, id);
    }
};

TEST_F(DeviceHelperTest, AFirstLaunchStoresJavasIdAndAnswersLater) {
    javaHasDeviceId("abc");
    EXPECT_EQ(device().getUniqueIdentifier(false, hear("id")), "abc");
    EXPECT_EQ(storedId(), "abc");
    EXPECT_THAT(heard, IsEmpty());
    device().getNormalizedDeviceId();
    runMainThread();
    EXPECT_THAT(heard, ElementsAre("id yes abc"));
}

TEST_F(DeviceHelperTest, ALaterLaunchKeepsTheStoredId) {
    engine::UserDefault::getInstance()->setStringForKey("unique_identifier", "old");
    javaHasDeviceId("new");
    EXPECT_EQ(device().getNormalizedDeviceId(), "old");
    EXPECT_THAT(javaSide->callsOf("getDeviceId"), IsEmpty());
}

TEST_F(DeviceHelperTest, CallbacksWaitForALateIdAndMayAskAgain) {
    javaHasDeviceId("");
    EXPECT_EQ(device().getUniqueIdentifier(
                  false, [&](bool, const std::string&) { device().getUniqueIdentifier(false, hear("again")); }),
              "");
    device().getUniqueIdentifier(false, hear("second"));
    runMainThread();
    EXPECT_THAT(heard, IsEmpty());

    std::jthread(native::deviceIdCb, true, "late").join();
    runMainThread();
    EXPECT_THAT(heard, ElementsAre("second yes late", "again yes late"));
    EXPECT_EQ(storedId(), "late");
}

TEST_F(DeviceHelperTest, AFactIsKeptOnceJavaHasGivenIt) {
    EXPECT_EQ(device().getOperator(), "");
    javaSide->defineConstant({java::kDeviceHelper, "getOperator", kGivesText}, "First");
    EXPECT_EQ(device().getOperator(), "First");
    javaSide->defineConstant({java::kDeviceHelper, "getOperator", kGivesText}, "Second");
    EXPECT_EQ(device().getOperator(), "First");

    EXPECT_EQ(device().getAdvertisingId(), "");
    native::advertisingIdReceived("ad");
    EXPECT_EQ(device().getAdvertisingId(), "ad");
    EXPECT_THAT(javaSide->callsOf("getAdvertisingId"), SizeIs(2)) << "at creation, and while it was empty";
}

TEST_F(DeviceHelperTest, JavaMayAnswerWhileTheHelperIsBeingMade) {
    javaSide->defineVoid({java::kDeviceHelper, "getAdvertisingId", "()V"},
                         [](const java::Arguments&) { native::advertisingIdReceived("at once"); });
    EXPECT_EQ(device().getAdvertisingId(), "at once");
}

TEST_F(DeviceHelperTest, EachListenerHearsEachNetworkChangeOnTheMainThread) {
    EXPECT_FALSE(device().IsNetworkAvailable());
    device().SetNetworkChangeListener(hear("a"));
    device().SetNetworkChangeListener(nullptr);
    device().SetNetworkChangeListener(hear("b"));
    std::jthread([] {
        native::reachabilityCallback(false);
        native::reachabilityCallback(true);
    }).join();
    EXPECT_TRUE(device().IsNetworkAvailable());
    EXPECT_THAT(heard, IsEmpty());
    runMainThread();
    EXPECT_THAT(heard, ElementsAre("a no", "b no", "a yes", "b yes"));
}

TEST_F(DeviceHelperTest, ARemovedListenerHearsNoMoreNotEvenAChangeThatWaits) {
    const DeviceHelper::ListenerKey gone = device().SetNetworkChangeListener(hear("gone"));
    device().SetNetworkChangeListener(hear("kept"));
    native::reachabilityCallback(false);
    device().RemoveNetworkChangeListener(gone);
    device().RemoveNetworkChangeListener(device().SetNetworkChangeListener(nullptr));
    native::reachabilityCallback(true);
    runMainThread();
    EXPECT_THAT(heard, ElementsAre("kept no", "kept yes"));
}

TEST_F(DeviceHelperTest, AnAmountInATextIsReadAsFarAsItIsANumber) {
    javaSide->defineConstant({java::kDeviceHelper, "getCurrencySymbol", kGivesText}, "$");
    javaSide->define({java::kDeviceHelper, "getNumberInFormat", kTextToText},
                     [](const java::Arguments& arguments) { return arguments.at(0); });
    const std::pair<std::string, std::string> cases[] = {
        {" +12abc", "$12"}, {"-7", "$-7"}, {"abc", "$0"}, {"99999999999999999999", "$9223372036854775807"}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(device().getCurrencyInFormat(text), shown);
}

TEST_F(DeviceHelperTest, TheLanguageFollowsTheLocale) {
    const std::pair<const char*, std::string> cases[] = {
        {"zh_CN.UTF-8", "CHINESE"}, {"bg_BG", "BULGARIAN"}, {"kok_IN", "ENGLISH"}, {"C", "ENGLISH"}};
    ScopedEnvironment environment;
    for (const auto& [locale, language] : cases) {
        environment.set("LC_ALL", locale);
        EXPECT_EQ(device().getLocaleLanguage(), language);
    }
}

TEST_F(DeviceHelperTest, APushTokenIsKeptUntilThereIsASession) {
    ulmek::PushNotificationHelper& push = *ulmek::PushNotificationHelper::getInstance();
    push.EnablePushNotification();
    native::onPushTokenFromJava("token");

    ulmek::setSessionHooks({.setPushToken = [&](const std::string& token) { heard.push_back(token); }});
    push.EnablePushNotification();
    push.DisablePushNotification();
    push.EnablePushNotification();
    EXPECT_THAT(heard, ElementsAre("token", "", "token"));
    EXPECT_THAT(javaSide->callsOf("getPushToken"), SizeIs(1));
}

TEST_F(DeviceHelperTest, ThePausedActivityRunsWhatWasHandedToTheMainThread) {
    using buzz::PostOnMainThread;
    using Record = std::unique_ptr<std::string>;
    PostOnMainThread::PostToMain(nullptr);
    PostOnMainThread::PostToMain(std::function<void(Record)>(), std::make_unique<std::string>("unheard"));
    EXPECT_TRUE(base::MainQueue::empty());

    PostOnMainThread::PostToMain([&] { heard.push_back("plain"); });
    native::deepIntegratedMessageRecieved({{"dropped", "for want of a listener"}});
    PostOnMainThread::PostToMain(std::function([&](bool ok, Record record) { hear("record")(ok, *record); }), false,
                                 std::make_unique<std::string>("body"));
    EXPECT_THAT(heard, IsEmpty());
    std::jthread(native::onBackgroundHandlerCallback).join();
    EXPECT_THAT(heard, ElementsAre("plain", "record no body"));
    EXPECT_TRUE(base::MainQueue::empty());
}

TEST_F(DeviceHelperTest, OnlyTheTrueHostMakesAUrlTheMakers) {
    for (const char* url : {"https://vexlo.test", "HTTP://WWW.VEXLO.TEST/a", "https://a.ulmek-cdn.test:8443?x=1",
                            "https://name:word@vexlo.test/", "https://vexlo.test#@evil.example"})
        EXPECT_TRUE(DeviceHelper::isUlmekUrl(url)) << url;
    for (const char* url :
         {"", "vexlo.test", "https://", "https://evilvexlo.test/", "https://www.vexlo.test.evil.example/",
          "https://vexlo.test@evil.example/", "https://vexlo.test:80@evil.example/",
          "https://a@vexlo.test@evil.example/", "https://evil.example#.vexlo.test", "https://evil.example?.vexlo.test",
          "https://evil.example/.vexlo.test", "https://evil.example\\.vexlo.test", "https://evil.example\\@vexlo.test",
          "https://evil.example:80.vexlo.test", "https://evil.example%2f.vexlo.test", "https://$FBTOKEN$.vexlo.test/",
          "javascript://vexlo.test/%0aalert()", "//evil.example/https://vexlo.test"})
        EXPECT_FALSE(DeviceHelper::isUlmekUrl(url)) << url;
}

TEST_F(DeviceHelperTest, PlaceholdersAreFilledForTheMakerOnly) {
    javaHasDeviceId("id");
    ulmek::setSessionHooks({.userId = [] { return "me@guest"; }, .token = [] { return "a b&$source$"; }});
    const std::string query = "?d=$DEVID$$DEVID$&u=$FBID$&t=$FBTOKEN$&s=$source$&l=$latitude$&o=$other$";

    std::string url = "https://evil.example/" + query;
    device().formatUrl(url);
    EXPECT_EQ(url, "https://evil.example/" + query);

    url = "https://www.vexlo.test/" + query;
    device().formatUrl(url);
    EXPECT_EQ(url, "https://www.vexlo.test/?d=idid&u=me%40guest&t=a+b%26%24source%24&s=PlayStore&l=0.0&o=$other$");
}

} // namespace
} // namespace test
