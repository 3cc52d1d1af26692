/*
 * Runs the share handler and the store purchaser against a scripted plugin and checks both
 * directions: the calls that reach the plugin, and the results that reach a recording listener. A
 * share result delivered by the plugin waits until runMainThread, while a store result is heard
 * during the delivery itself. A plugin can be loaded only once its script exists, and calls made
 * before that are lost, which several tests use by making the same calls twice and expecting them
 * once.
 */
#include "Listeners.h"
#include "SdkTest.h"
#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/plugin/PluginKinds.h"

#include <thread>

namespace test {
namespace {

namespace event = plugin::event;
using ulmek::IAPurchaser;

using PluginTest = SdkTest;

TEST_F(PluginTest, OnlyAPluginOfTheRightNameAndKindLoads) {
    const ScriptedPlugin script("Sheet", PluginKind::Share);
    // The wrong name and the wrong kind are tried first, so that isLoaded can show that neither
    // attempt loaded the plugin on its way to returning null.
    EXPECT_EQ(plugin::load<plugin::SharePlugin>("Other"), nullptr);
    EXPECT_EQ(plugin::load<plugin::AdsPlugin>("Sheet"), nullptr);
    EXPECT_FALSE(script.isLoaded());
    EXPECT_NE(plugin::load<plugin::SharePlugin>("Sheet"), nullptr);
}

TEST_F(PluginTest, AResultWaitsForTheMainThreadAndIsDroppedOnceThePluginIsUnloaded) {
    const ScriptedPlugin script("ShareVia", PluginKind::Share);
    ShareRecorder listener(heard);
    ShareViaHandler::getInstance()->addListener(&listener);
    ShareViaHandler::getInstance()->shareViaWhatsApp("hello");

    // The thread is joined before the check, so an empty record means that the result is waiting,
    // not that the thread is slow.
    std::thread([&] { script.deliver(event::kShare, plugin::kShareClosed); }).join();
    EXPECT_THAT(heard, IsEmpty());
    runMainThread();
    EXPECT_THAT(takeHeard(), ElementsAre("closed"));

    // This result is still waiting when the handler goes. Had it been passed on at once, the
    // listener, which is registered until then, would have recorded it.
    script.deliver(event::kShare, plugin::kShareClosed);
    ShareViaHandler::destruct();
    runMainThread();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(script.isLoaded());
}

using StoreTest = SdkTest;

TEST_F(StoreTest, CallsAreDroppedUntilTheStoreLoadsAndTheFirstKeyStays) {
    IAPurchaser& store = *IAPurchaser::GetInstance();
    const auto shop = [&store] {
        store.RequestForProducts({"a", "b"});
        store.PurchaseProduct("a", "me");
        store.ConsumeProduct("json", "signature");
    };
    // No script exists yet, so this load fails. The calls that follow must be dropped rather than
    // kept for later, and the failed key must not count as the first.
    store.Load("absent");
    shop();

    ScriptedPlugin script("IAPGooglePlay", PluginKind::Store);
    store.Load("first");
    store.Load("second");
    shop();
    EXPECT_THAT(script.takeCalls(),
                ElementsAre("setDebugMode(false)", R"(setDeveloperInfo({AppKey="first"}))",
                            R"(requestProducts(["a", "b"]))", R"(pay("a", "me"))", R"(consume("json", "signature"))"));
}

TEST_F(StoreTest, ResultsReachTheListenerAtOnceAndNoReceiptReachesTheLog) {
    const ScriptedPlugin script("IAPGooglePlay", PluginKind::Store);
    StoreRecorder listener(heard);
    IAPurchaser::GetInstance()->Load("key");
    IAPurchaser::GetInstance()->AddInAppListener(&listener);
    ulmek::Log::getInstance()->setLogMask(ulmek::Log::kAllLevels);
    testing::internal::CaptureStderr();

    const java::StringMap pack{{"productId", "a"}, {"title", "Pack"},        {"price", "$1"},
                               {"type", "inapp"},  {"description", "Chips"}, {"price_currency_code", "USD"}};
    // The second product has nothing but an id. Without the type "inapp" it counts as a
    // subscription, and its four missing texts come out empty, which leaves four blanks after the
    // "b".
    script.deliver(event::kProducts, 0, {java::StringMapList{pack, {{"productId", "b"}}}});
    // With code 1 the request has failed, so the product in the list is ignored.
    script.deliver(event::kProducts, 1, {java::StringMapList{pack}});
    script.deliver(event::kPay, 0, {"ok", "secret-json", "secret-signature"});
    // A failed payment passes on its first two texts; the third reaches neither the listener nor
    // the log.
    script.deliver(event::kPay, 1, {"declined", "a", "secret"});

    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("secret")));
    ulmek::Log::Destruct();
    EXPECT_THAT(heard, ElementsAre("product a Pack $1 USD Chips", "subscription b    ", "no products",
                                   "bought secret-json secret-signature", "not bought declined a"));
}

TEST_F(StoreTest, AListenerMayComeAndGoWhileTheStoreAnswersOnItsOwnThread) {
    const ScriptedPlugin script("IAPGooglePlay", PluginKind::Store);
    IAPurchaser& store = *IAPurchaser::GetInstance();
    store.Load("key");
    const std::jthread storeThread([&script](std::stop_token stop) {
        while (!stop.stop_requested())
            script.deliver(event::kProducts, 1);
    });
    for (int login = 0; login < 200; ++login) {
        // Each listener dies at the end of its round while the other thread keeps delivering, so
        // removal must not return while a call into the listener is still running.
        StoreRecorder listener(heard);
        store.AddInAppListener(&listener);
        store.RemoveInAppListener(&listener);
    }
    // The thread is stopped and joined only when the test ends, so it may still deliver after the
    // store has gone. The script is declared before the thread and outlives it.
    IAPurchaser::Destruct();
}

class ShareTest : public SdkTest {
protected:
    // The listener is registered before any script exists, so results must reach it even when the
    // plugin is loaded later.
    ShareTest() { sharing.addListener(&listener); }

    ShareRecorder listener{heard};
    ShareViaHandler& sharing = *ShareViaHandler::getInstance();
};

TEST_F(ShareTest, EachOperationLoadsThePluginIfItCanAndPassesItsTexts) {
    const auto shareAll = [this] {
        sharing.share("subject", "text", "");
        sharing.shareWithShortMessage("subject", "text", "short", "");
        sharing.shareWithApplicationList(std::vector<std::string>{"WhatsApp", "messaging"}, "subject", "text", "");
        sharing.shareViaMail("to", "subject", "text");
        sharing.shareViaTwitter("text");
        sharing.fillOnlyTextSharingApps({"a", "b"});
    };
    shareAll();
    ScriptedPlugin script("ShareVia", PluginKind::Share);
    shareAll();
    EXPECT_THAT(script.takeCalls(),
                ElementsAre(R"(share("subject", "text", ""))",
                            R"(shareWithShortMessage("subject", "text", "short", ""))",
                            R"(shareWithApplicationList("WhatsApp,messaging", "subject", "text", ""))",
                            R"(shareViaMail("to", "subject", "text"))", R"(shareViaTwitter("text"))",
                            R"(fillOnlyTextSharingApps("a,b"))"));

    // Ten codes give six callbacks, and the rest are ignored. "error 0" comes after two other
    // callbacks, so the listener's error numbers are not the plugin's codes.
    for (int code = 0; code <= 9; ++code)
        script.report(event::kShare, code, {"why"});
    EXPECT_THAT(heard, ElementsAre("cancel", "closed", "error 0 why", "error 1 why", "error 2 why", "error 3 why"));
}

TEST_F(ShareTest, APictureIsSharedByItsCopyOrNotAtAll) {
    ScriptedPlugin script("ShareVia", PluginKind::Share);
    device->methods().defineVoid({java::kDeviceHelper, "saveAndGetExternalImagePath", "(Ljava/lang/String;)V"});
    // When granted, the path of the copy replaces "picture.png" in the call. When refused, the
    // plugin isn't called, although a path is given, and the listener hears error 3.
    for (const bool granted : {true, false}) {
        sharing.share("subject", "text", "picture.png");
        ulmek::DeviceHelper::getInstance()->onExternalPathReceived(granted, "/copy.png");
        runMainThread();
    }
    EXPECT_THAT(script.takeCalls(), ElementsAre(R"(share("subject", "text", "/copy.png"))"));
    EXPECT_THAT(heard, ElementsAre("error 3 PermissionDenied"));
}

} // namespace
} // namespace test
