// These tests share one process, the JVM's, so each leaves the singletons fit for the next.

#include "base/Files.h"
#include "base/MainQueue.h"
#include "common/TempDir.h"
#include "java/Java.h"
#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHooks.h"
#include "sdk/device/MailSenderAndr.h"
#include "sdk/device/PushNotificationHelper.h"
#include "sdk/location/LocationManager.h"
#include "sdk/location/LocationRetriever.h"
#include "sdk/location/ProtocolNearby.h"
#include "sdk/plugin/PluginKinds.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

namespace {

using namespace std::string_literals;
using java::Returns;
using testing::ElementsAre;
using testing::IsEmpty;
using ulmek::DeviceHelper;

constexpr std::string_view kProbe = "com/ulmek/vexlo/Probe";
constexpr java::Method kCodePoints{kProbe, "codePoints", "(Ljava/lang/String;)Ljava/lang/String;"};
// Holds what JNI's modified UTF-8 writes differently from plain UTF-8: a zero character, and an
// emoji outside the 16-bit range. The `s` suffix keeps the text after the zero.
const std::string kAwkward = "Zoë\0 हिन्दी 😀"s;

// Global, so that hooks outliving a test still have somewhere to write. The fixture empties it
// before each test.
std::vector<std::string> heard;

/// A callback that adds its arguments to `heard`.
auto hear(std::string who) {
    // Joins the name and the values with one space before each value, so `hear("push")` called
    // with `push-token` adds "push push-token". An empty value still leaves its space, which some
    // expected texts below rely on.
    return [who](const auto&... values) { heard.push_back((who + ... + fmt::format(" {}", values))); };
}

// Taking the notes also clears them on the Java side, so each check sees only what came after the
// last one.
std::string takeNotes() {
    return java::callStaticFor<std::string>({kProbe, "takeNotes", "()Ljava/lang/String;"});
}

int count(std::string_view method) {
    // The fallback of -1 can't be mistaken for a real count, so a failed call doesn't pass as zero
    // leaks.
    return java::callStaticFor<int>({kProbe, method, "()I"}, {}, -1);
}

class JvmTest : public testing::Test {
protected:
    JvmTest() {
        // Each test writes into a folder of its own, which is removed with the fixture.
        base::setWritablePath(profile.path());
        heard.clear();
        // Throws away what an earlier test left behind.
        takeNotes();
    }

    // Runs after each test body, so a leaked reference is blamed on the test that made it.
    void TearDown() override { EXPECT_EQ(count("countSurvivors"), 0) << "references were leaked"; }

    test::TempDir profile;
    DeviceHelper& device = *DeviceHelper::getInstance();
};

TEST_F(JvmTest, TextsCrossUnharmedBothWays) {
    EXPECT_EQ(device.getDeviceModel(), kAwkward);
    // Java answers with code points in hex. The emoji must come out as the single 1f600 and not as
    // two surrogates.
    EXPECT_EQ(java::callStaticFor<std::string>(kCodePoints, {"ë\0😀"s}), "eb 0 1f600");
    // The byte FF is never valid UTF-8, so it turns into the replacement character fffd, while the
    // `a` before it survives.
    EXPECT_EQ(java::callStaticFor<std::string>(kCodePoints, {"a\xFF"s}), "61 fffd");
    EXPECT_EQ(device.getKeyValueFromUrl(kAwkward), (java::StringMap{{"url", kAwkward}, {"count", "3"}}));
}

TEST_F(JvmTest, WhatIsNullMissingOrThrownIsEmptyAndLeavesNoException) {
    EXPECT_EQ(device.getOperator(), "");
    EXPECT_THAT(device.getKeyValueFromUrl(""), IsEmpty());
    EXPECT_EQ(device.getDeviceOEM(), "");
    EXPECT_FALSE(device.isAppOnForeground());
    EXPECT_FALSE(java::callStatic({java::kSoundUtil, "vibrate", "()V"}));
    // The method wants one text. A number or an empty list must make the call fail with `false`
    // and leave no exception pending, which would upset the JNI calls after it.
    EXPECT_FALSE(java::callStatic(kCodePoints, {7}));
    EXPECT_FALSE(java::callStatic(kCodePoints, {}));
    // The signature takes no parameters, so the surplus argument is dropped and the call still
    // goes through.
    EXPECT_EQ(java::callStatic({java::kAppActivity, "printCrashlyticsLog", "()Ljava/lang/String;"}, {"dropped"}),
              java::Value("no arguments"));
}

TEST_F(JvmTest, FlagsAndLongArraysReachJava) {
    // JNI promises room for only 16 local references by default, so a conversion that kept one per
    // entry would be in trouble long before 500.
    std::vector<std::string> files(500, "file");
    files.back() = "last";
    ulmek::MailSenderAndr::WriteEmailTo("to", "subject", "body", files);
    EXPECT_EQ(takeNotes(), "[500, last, AppState.zip][to, subject, body, AppState.zip]");

    ulmek::Log::getInstance()->setFileWrite(true, "own.txt");
    // The bare file name reaches Java as a full path below the writable folder that the fixture
    // has set.
    EXPECT_EQ(takeNotes(), "[true, " + (profile / "own.txt").string() + ", 19]");
    // The log is a singleton with file writing now switched on; without this the next test would
    // inherit it.
    ulmek::Log::Destruct();
}

TEST_F(JvmTest, ANativeThreadFindsTheAppsClassesLeaksNothingAndIsDetached) {
    // On a thread that native code started, JNI's `FindClass` sees only the system class loader,
    // so the app's classes must be found some other way. Such a thread also has no Java frame
    // whose return would free local references, so over 1000 calls a leak would pile up.
    std::jthread([&] {
        for (int call = 0; call < 1000; ++call)
            ASSERT_EQ(device.getKeyValueFromUrl("link").size(), 2u);
        ulmek::Log::getInstance()->setFileWrite(false, "");
        // Counted on the thread itself, since its end would free its local references and hide a
        // leak.
        EXPECT_EQ(count("countSurvivors"), 0);
    }).join();
    EXPECT_THAT(takeNotes(), testing::StartsWith("[false"));

    const int threads = count("countThreads");
    std::jthread(takeNotes).join();
    // A thread that ended without detaching would still be counted. Fewer is allowed, as the JVM
    // may end threads of its own meanwhile.
    EXPECT_LE(count("countThreads"), threads);
}

TEST_F(JvmTest, CallbacksComeInFromJavaThreads) {
    ulmek::setAppHooks({.setSafeArea = hear("safe area"), .trackAttribution = hear("referral")});
    ulmek::setSessionHooks({.setPushToken = hear("push")});
    // `at` throws if the link lacks this key, so a wrong map can't pass unnoticed.
    device.deepLinkListener = [](const java::StringMap& link) { hear("link")(link.at("play_private")); };
    device.SetNetworkChangeListener(hear("network"));
    device.getUniqueIdentifier(false, hear("device"));
    device.saveAndGetImagePathInExternalStorage("picture", hear("picture"));
    ulmek::LocationManager::getInstance()->getLocation(hear("location"), true);
    EXPECT_EQ(device.getAdvertisingId(), "ad-id");
    EXPECT_TRUE(device.IsNetworkAvailable());

    ulmek::PushNotificationHelper::getInstance()->GetPushToken();
    ASSERT_TRUE(java::callStatic({kProbe, "reportEverything", "()V"}));
    // Only the hooks have been heard so far. The answers for the other callbacks must still be
    // waiting, and come with the drain below.
    EXPECT_THAT(heard, ElementsAre("push push-token", "safe area 3 1 4 2", "referral " + kAwkward));

    heard.clear();
    ASSERT_TRUE(java::callStatic({kProbe, "drainWhilePaused", "()V"}));
    // The failed picture has an empty path, hence the space at the end of its entry.
    EXPECT_THAT(heard,
                ElementsAre("network false", "device true id", "location true 1.5 2.5", "picture false ", "link 4711"));
}

TEST_F(JvmTest, EveryKindOfValueReachesAPluginAndComesBack) {
    EXPECT_EQ(java::loadPlugin("Absent"), nullptr);
    const auto echo = java::loadPlugin("EchoAds");
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->call("isReady", {"ready"}, Returns::Flag), java::Value(true));
    EXPECT_EQ(echo->call("half", {3}, Returns::Float), java::Value(1.5f));
    // The argument doesn't fit the method, so the result is an empty value rather than 0.
    EXPECT_EQ(echo->call("half", {"three"}, Returns::Float), java::Value());

    java::StringMap map;
    // A hundred pairs also put a strain on the local references, as the long array did.
    for (int entry = 0; entry < 100; ++entry)
        map[std::to_string(entry)] = kAwkward;
    // One value of each kind: text, whole number, fraction, flag, list and map. The empty text in
    // the list must not be lost.
    java::Arguments values = {kAwkward, -7, 0.25f, true, java::StringList{"a", ""}, map};
    java::PluginResult result;
    java::setPluginResultHandler("EchoAds", [&](const java::PluginResult& delivered) { result = delivered; });
    echo->call("echo", values, Returns::Nothing);
    // The handler refers to the local `result`, so it has to go before this test returns. The
    // answer must therefore arrive during the call above.
    java::setPluginResultHandler("EchoAds", nullptr);

    // The plugin adds a list of maps and an empty text to the six values it was sent, so the same
    // two are added here before comparing.
    values.insert(values.end(), {java::StringMapList{map, {}}, ""});
    EXPECT_EQ(result.event, "echo");
    EXPECT_EQ(result.code, 5);
    EXPECT_EQ(result.values, values);
}

TEST_F(JvmTest, TheAdsAndLocationPluginsReportThroughEntriesOfTheirOwn) {
    struct Listener : plugin::AdsListener {
        // Does nothing, so an answer that took this entry instead of the other would be missing
        // from `heard`.
        void onAdsResult(int, const std::string&) override {}
        void onUlmekAdsResult(int type, int code, const std::string& unit, const std::string& message) override {
            hear("ad")(type, code, unit, message);
        }
    } listener;
    const auto ads = plugin::load<plugin::AdsPlugin>("EchoAds");
    ASSERT_TRUE(ads);
    ads->setListener(&listener);
    ads->closeAds({{"unit", "banner"}});
    // The plugin's answer waits in the main queue, and the listener is called when that is
    // drained.
    base::MainQueue::drain();

    ulmek::LocationRetriever::getInstance()->getLocation(hear("location"));
    ulmek::LocationRetriever::destruct();
    EXPECT_THAT(heard, ElementsAre("ad 3 2 banner closed", "location true 3.5 4.5"));
}

TEST_F(JvmTest, EachNearbyEntryReachesItsOwnListenerCall) {
    using Text = const std::string&;
    struct Listener : ulmek::ProtocolNearbyListener {
        void onSubscribeResult(Text first, Text second, Text third) override { hear("found")(first, second, third); }
        void onConnectionAccepted() override { heard.push_back("accepted"); }
        void onConnectionDenied() override { heard.push_back("denied"); }
        void onPublishingStarted() override { heard.push_back("publishing"); }
        void onSubscriptionStarted() override { heard.push_back("subscribed"); }
        void onPublishingStopped() override { heard.push_back("not publishing"); }
        void onSubscriptionStopped() override { heard.push_back("not subscribed"); }
        void onConnectionStopped() override { heard.push_back("stopped"); }
        void onPublisherLost(Text first, Text second, Text third) override { hear("lost")(first, second, third); }
    } listener;
    // Declared after `listener`, so this handle goes first when the test ends.
    const auto nearby = plugin::load<ulmek::ProtocolNearby>("NearbyManager");
    ASSERT_TRUE(nearby);
    // Nobody listens yet, so this report must vanish without harm. So must the later one for a
    // plugin that isn't loaded, which leaves a single round in `heard`.
    nearby->call("reportEverything", {"NearbyManager"});
    nearby->setListener(&listener);
    nearby->call("reportEverything", {"NotLoaded"});
    nearby->call("reportEverything", {"NearbyManager"});
    // The lost publisher's second text is empty, which gives the two spaces.
    EXPECT_THAT(heard, ElementsAre("found a b c", "accepted", "denied", "publishing", "subscribed", "not publishing",
                                   "not subscribed", "stopped", "lost x  z"));
}

} // namespace

// Java finds this function by its name, which spells out the class and method. Moving or renaming
// `Probe.runTests` means renaming it here too. The result is 0 when all tests pass.
extern "C" JNIEXPORT jint JNICALL Java_com_ulmek_vexlo_Probe_runTests(JNIEnv*, jclass) {
    testing::InitGoogleMock();
    return RUN_ALL_TESTS();
}
