/*
 * Plays through the simulated plugins of the desktop build by way of the same wrappers that the
 * game uses. A call opens a box on the stage, the test taps one of its buttons, and the listener's
 * lines show what the game is told. Results travel over the main queue, so nothing is heard until
 * it has run. The products, accounts and friends come from the server's demo data, which ties what
 * is shown here to what the server knows.
 */
#include "Listeners.h"
#include "SdkTest.h"
#include "desktop/plugins/StandIns.h"
#include "log/Log.h"
#include "sdk/ads/IronSourceRewardedVideo.h"
#include "sdk/analytics/SingularHandler.h"
#include "sdk/social/FacebookHandler.h"
#include "server/Demo.h"
#include "talk/CFriend.h"

namespace test {
namespace {

using namespace ulmek;

class StandInTest : public SdkTest {
protected:
    StandInTest() {
        desktop::installStandIns({.webAddress = "http://web"});
        stage.show(engine::Layer::create());
    }

    static bool isBoxOpen() { return Stage::findText("SIMULATION") != nullptr; }

    /// Answers the open box, and returns what the game then hears.
    std::vector<std::string> choose(std::string_view text) {
        // A step is needed for the box to be on the stage before it is looked for and tapped.
        stage.step();
        EXPECT_TRUE(isBoxOpen());
        stage.tapText(text);
        runMainThread();
        EXPECT_FALSE(isBoxOpen());
        return takeHeard();
    }
};

TEST_F(StandInTest, TheStoreSellsTheServersProductsWithAReceiptForEachPurchase) {
    StoreRecorder listener(heard);
    IAPurchaser& store = *IAPurchaser::GetInstance();
    store.Load("key");
    store.AddInAppListener(&listener);

    // The unknown product is left out of the answer without an error; only the attempt to buy it
    // fails.
    store.RequestForProducts({"unknown", "chips_10k"});
    store.PurchaseProduct("unknown", "me");
    // Even results that need no box must wait for the main queue, so the game is not called back
    // from inside its own call.
    EXPECT_THAT(heard, IsEmpty());
    runMainThread();
    EXPECT_THAT(takeHeard(), ElementsAre("product chips_10k 10,000 Chips $0.99 USD A handful of chips",
                                         "not bought The store has no such product unknown"));

    const auto buy = [&](const char* button) {
        store.PurchaseProduct("chips_10k", "me");
        return choose(button);
    };
    EXPECT_THAT(buy("Cancel"), ElementsAre("not bought User cancelled chips_10k"));
    const std::vector<std::string> receipt = buy("Buy");
    EXPECT_THAT(receipt, ElementsAre(HasSubstr(R"("productId":"chips_10k")")));
    // Two purchases of one product must differ in their receipts, or the second could not be told
    // from a repeat of the first.
    EXPECT_NE(buy("Buy"), receipt);
}

TEST_F(StandInTest, ABoxKeepsTouchesAndTheBackKeyFromTheGame) {
    engine::Node* game = engine::scenes().getScreen();
    game->addTapListener([this] { heard.push_back("game tapped"); });
    game->addBackKeyListener([this] { heard.push_back("game left"); });
    FacebookHandler::getInstance()->login("email", hear("login"));
    // The tap lands in a corner, away from the buttons. The box swallows it, and then takes the
    // back key as a cancel.
    stage.tap(engine::Vec2(5, 5));
    stage.pressBack();
    runMainThread();
    EXPECT_THAT(heard, ElementsAre("login false"));
    EXPECT_TRUE(FacebookHandler::getInstance()->wasLoginFailedDueToCancellation());
}

TEST_F(StandInTest, ASocialLoginIsOneTheServerKnowsAndLastsUntilTheLogout) {
    const server::demo::SocialAccount& ben = *server::demo::findSocialAccount("100002");
    FacebookHandler::getInstance()->login("email,user_friends", hear("login"));
    EXPECT_THAT(choose(ben.name), ElementsAre("login true"));

    // The login must outlive the wrapper that made it, as it would when the app starts again.
    restart();
    FacebookHandler& social = *FacebookHandler::getInstance();
    EXPECT_EQ(social.getAccessToken(), ben.accessToken());
    EXPECT_EQ(social.getUserId(), ben.id);
    // No box is answered here: a player who is already logged in hears the result without choosing
    // an account.
    social.login("email", hear("login"));
    social.getInvitableFriends([this](FriendPager::Friends friends) {
        for (const auto& entry : friends)
            hear(entry->GetFriendId())(entry->getImageLink());
    });
    runMainThread();
    EXPECT_THAT(takeHeard(), ElementsAre("login true", "100001 http://web/pictures/avtar_2.png",
                                         "100003 http://web/pictures/avtar_4.png"));

    social.logout();
    // After the logout the same call opens the box again, which shows that the account was
    // forgotten.
    social.login("email", hear("login"));
    EXPECT_THAT(choose("Cancel"), ElementsAre("login false"));
}

TEST_F(StandInTest, AnAppRequestGoesOutOnlyWhenItIsConfirmed) {
    const auto ask = [this](const char* button) {
        const auto describe = [this](const Invite& invite) {
            hear(invite.failed ? "failed" : "sent")(fmt::to_string(fmt::join(invite.recipientIds, " ")));
        };
        FacebookHandler::getInstance()->inviteFriend("A gift", "100001,100003", describe, true);
        // The box was given ids only, so finding a name shows that it looked the recipients up.
        EXPECT_TRUE(Stage::findTextContaining("Asha Verma"));
        return choose(button);
    };
    EXPECT_THAT(ask("Send"), ElementsAre("sent 100001 100003"));
    // A cancelled request reports a failure with no recipients, hence the blank at the end.
    EXPECT_THAT(ask("Cancel"), ElementsAre("failed "));
}

TEST_F(StandInTest, EveryWayOfSharingPutsTheMessageOnTheClipboard) {
    ShareRecorder listener(heard);
    ShareViaHandler& sharing = *ShareViaHandler::getInstance();
    sharing.addListener(&listener);
    const auto expectShared = [this](const char* text) {
        // The clipboard is checked while the box is still open: the text is put there by sharing,
        // not by the button.
        EXPECT_EQ(engine::getClipboardText(), text);
        EXPECT_TRUE(Stage::findText(text));
        EXPECT_THAT(choose("Done"), ElementsAre("closed"));
    };
    sharing.shareViaWhatsApp("Join table 1234");
    expectShared("Join table 1234");
    sharing.share("subject", "sheet", "");
    expectShared("sheet");
    sharing.shareWithApplicationList("apps", "subject", "list", "");
    expectShared("list");
}

TEST_F(StandInTest, ARewardedVideoPaysOnlyWhenItIsFinishedAndTheNextIsReady) {
    RewardRecorder listener(heard);
    IronSourceRewardedVideo& videos = *IronSourceRewardedVideo::getInstance();
    videos.addListener(&listener);
    EXPECT_FALSE(videos.isAdLoaded("chips"));
    videos.loadVideoAd("key", "chips");

    videos.showVideoAd("chips");
    // After 4.5 s the countdown still reads 1, so the skip comes just short of the reward and must
    // pay nothing.
    stage.run(4.5);
    EXPECT_TRUE(Stage::findText("Your reward comes in 1 s"));
    EXPECT_THAT(choose("Skip"), ElementsAre("video received", "video shown", "video dismissed"));

    // The next video is ready although loadVideoAd was called only once.
    EXPECT_TRUE(videos.isAdLoaded("chips"));
    videos.showVideoAd("chips");
    // Six seconds are enough for the video to end by itself. The reward is heard before the
    // dismissal, and the box closes without a tap.
    stage.run(6);
    EXPECT_THAT(heard, ElementsAre("video shown", "video rewarded 500", "video dismissed"));
    EXPECT_FALSE(isBoxOpen());
}

TEST_F(StandInTest, OurOwnVideoCanBeSkippedOrFinished) {
    OwnVideoRecorder listener(heard);
    UlmekVideoAdsHandler::getInstance()->addListener(&listener);
    UlmekVideoAdsHandler::getInstance()->showAd("http://video", "", "");
    EXPECT_THAT(choose("Skip"), ElementsAre("skipped", "dismissed"));
    UlmekVideoAdsHandler::getInstance()->showAd("http://video", "", "");
    stage.run(6);
    // Only the start of the line is compared, because the watch time is followed by further text.
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("rewarded 5"), "dismissed"));
}

TEST_F(StandInTest, ATrackersCallsAreLoggedWithoutTheirSecrets) {
    Log::getInstance()->setLogMask(Log::kAllLevels);
    testing::internal::CaptureStderr();
    // The same word is used for all three arguments, so one search of the log covers each of them.
    SingularHandler::getInstance()->startSession("secret", "secret", "secret");
    SingularHandler::getInstance()->logEvent("First purchase", {});
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("PluginSingular.trackEvent(First purchase)"), Not(HasSubstr("secret"))));
    // The log was opened to all levels above, so it is dropped here to keep that setting from the
    // tests that follow.
    Log::Destruct();
}

} // namespace
} // namespace test
