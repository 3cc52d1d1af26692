/*
 * Rates the game with the stars and checks where each rating leads: the store for a good one, the
 * feedback page for a low one. The last test reports launches to the rating manager and edits its
 * stored values, to see when it prompts by itself.
 */
#include "LobbyTest.h"

#include "screens/rating/ApplicationRatingManager.h"
#include "screens/rating/RateUsLayer.h"
#include "screens/web/WebViewLayer.h"

using namespace engine;
using namespace testing;

namespace {

class Rating : public test::LobbyTest {
protected:
    void openStars() { tapPicture("vexlo_mainscreen_rateus.png"); }
    // Stars count from 1 and the list from 0; at() throws if the layer is not open.
    void tapStar(int number) { tap(findAll<Button>(find<RateUsLayer>()).at(number - 1)); }

    /// Reports a launch, and answers the prompt if there is one.
    bool promptsAtLaunch(std::string_view answer = "Rate Later") {
        // A prompt is recognised by the text of the button that will answer it, so the answer must
        // be one that the prompt offers.
        ApplicationRatingManager::getInstance()->applicationLaunched();
        const bool prompted = shows(answer);
        if (prompted)
            choose(answer);
        return prompted;
    }
};

TEST_F(Rating, AGoodOneOpensTheStoreAndALowOneTheFeedbackPage) {
    openStars();
    EXPECT_FALSE(shows("Submit"));
    tapStar(4);
    snapshot("rating");
    choose("Submit");
    EXPECT_THAT(openedUrls, ElementsAre(AppCore::storeLink()));
    EXPECT_FALSE(find<RateUsLayer>());

    openStars();
    tapStar(5);
    // The last tap decides, and tapping the same star again does not take it back: three stars
    // stay lit.
    tapStar(3);
    tapStar(3);
    EXPECT_EQ(countPictures("vexlo_mainscreen_ratestar2.png"), 3u);
    choose("Submit");
    EXPECT_TRUE(findText("Feedback", find<WebViewLayer>()));
    EXPECT_TRUE(waitForPage("Tell us more"));
    EXPECT_EQ(openedUrls.size(), 1u);
}

TEST_F(Rating, AThresholdOfOneCountsAsTwo) {
    reloadGameSettings(">3</lowrating>", ">1</lowrating>");
    // With the threshold raised to 2, a rating of 2 still counts as low and 3 is the first to open
    // the store.
    app().showRatingUrl(2);
    EXPECT_TRUE(find<WebViewLayer>());
    app().showRatingUrl(3);
    EXPECT_EQ(openedUrls.size(), 1u);
}

TEST_F(Rating, TheStarsCloseWithoutARatingAndWithoutEndingTheGame) {
    openStars();
    tapStar(5);
    tapOutside();
    EXPECT_FALSE(find<RateUsLayer>());
    openStars();
    goBack();
    EXPECT_FALSE(find<RateUsLayer>());
    EXPECT_FALSE(mainLoop().isQuitting());
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(Rating, TheRuleAsksByTimeOrByLaunchesUntilThisVersionIsRated) {
    EXPECT_FALSE(promptsAtLaunch());
    EXPECT_TRUE(promptsAtLaunch());
    const double due = stored().getDoubleForKey("kARMNextPromptTime");
    // "Rate Later" puts the next prompt off by 432000 seconds, which is five days.
    EXPECT_EQ(due, stored().getDoubleForKey("kARMLastPromptTime") + 432'000);

    // The five days are not over, so it is the count that brings the prompt at the tenth launch.
    // Answering "Rate Now" there marks the version as rated.
    for (int launch = 1; launch <= 10; ++launch)
        EXPECT_EQ(promptsAtLaunch("Rate Now"), launch == 10) << launch;
    // This moment is long past, yet a rated version is not asked about again until the stored
    // version differs.
    stored().setDoubleForKey("kARMNextPromptTime", 1);
    EXPECT_FALSE(promptsAtLaunch());
    stored().setStringForKey("kARMCurrentAppVersion", "older");
    EXPECT_TRUE(promptsAtLaunch());
}

} // namespace
