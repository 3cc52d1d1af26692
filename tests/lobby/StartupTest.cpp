/*
 * Follows the game from launch through splash and loading to the lobby, with and without a
 * network, and checks that pictures survive a stay in the background. The startup cases switch
 * startInLobby off and call launch() themselves, after setting up the device. Time is moved on by
 * game.run and game.runUntil, so the checks stand at chosen moments of the sequence. The last case
 * shows the animated LoadingScene by itself and follows it to the lobby.
 */
#include "game/Game.h"
#include "screens/lobby/MainScene.h"
#include "screens/startup/LoadingScene.h"
#include "screens/startup/SplashScene.h"
#include "screens/startup/SplashScreenAndroid.h"
#include "server/Demo.h"
#include "ui/LoadingDialog.h"
#include "ui/popup/PopUpDialog.h"

#include <gmock/gmock.h>

using namespace engine;
using test::Game;

TEST(Startup, AFreshProfileGoesThroughSplashAndLoadingToTheGuestsLobby) {
    Game game({.frameSize = {540, 1170}, .startInLobby = false});
    game.launch();
    // At 1.4 seconds the splash is still up, and by 1.7, after the next run, the loading screen
    // has taken over.
    game.run(1.4);
    ASSERT_TRUE(scenes().getScreen<SplashScreenAndroid>());
    EXPECT_NEAR(game.findPicture("splash.png")->getBoxHeight(), visibleSize().height, 0.1);
    game.snapshot("splash");

    game.run(0.3);
    auto* loading = scenes().getScreen<SplashScene>();
    ASSERT_TRUE(loading);
    loading->loadNextCallback(0); // Too early to count.
    game.run(0.3);
    ASSERT_TRUE(game.findText("Loading.."));
    EXPECT_GT(game.find<ProgressTimer>()->getPercentage(), 0);
    EXPECT_TRUE(game.hooks().players().empty()) << "only the lobby starts the login";
    game.snapshot("loading");

    ASSERT_TRUE(game.runUntil([] { return scenes().getScreen<MainScene>(); }, 0.25));
    game.waitForLobby();
    EXPECT_TRUE(game.findText(game.hooks().nickname(game.me())));
    EXPECT_TRUE(game.findText("25,000"));
    EXPECT_THAT(missingPictures(), testing::IsEmpty());
}

TEST(Startup, WithoutNetworkTheLobbyWaitsForIt) {
    Game game({.startInLobby = false});
    // Has to come before launch(), so that the lobby is reached without a network.
    game.device().setNetworkAvailable(false);
    game.launch();
    ASSERT_TRUE(game.waitForText("Network Not Available"));
    // Five more seconds offline must not bring a login: the lobby is there, but no player has
    // reached the server.
    game.run(5);
    EXPECT_TRUE(scenes().getScreen<MainScene>());
    EXPECT_TRUE(game.hooks().players().empty());
    game.snapshot("offline");

    // The return of the network is enough to go on, with no tap in between.
    game.device().setNetworkAvailable(true);
    game.waitForLobby();
    EXPECT_FALSE(game.find<LoadingDialog>());
}

TEST(Startup, MinimisingAndRestoringLosesNoPicture) {
    Game game;
    // The samples are compared for exact equality, so anything still moving in would make them
    // differ.
    game.run(3);
    const auto picture = [&] {
        std::vector<Color> samples;
        // Samples a grid of points 80 units apart across and 40 up, which gives 8 by 24, or 192
        // colours, for an area of 640 by 960.
        for (float y = 10; y < visibleSize().height; y += 40)
            for (float x = 0; x < visibleSize().width; x += 80)
                samples.push_back(game.colorAt({x, y}));
        return samples;
    };
    const auto texts = game.texts();
    const auto before = picture();

    game.enterBackground();
    game.run(2);
    game.enterForeground();
    game.run(2);
    EXPECT_EQ(game.texts(), texts);
    EXPECT_TRUE(picture() == before);

    // Asks for a further picture after the restore, as the comparison above covers only what was
    // already on screen.
    game.app().showMessageAtScene("From a sheet");
    EXPECT_TRUE(game.findPicture("popopbg.png"));
    EXPECT_THAT(missingPictures(), testing::IsEmpty());
}

TEST(AnimatedLoading, MovesWithoutAGapUntilItsCurtainOpensTheLobby) {
    Game game;
    game.show(LoadingScene::createScene());
    auto* scene = scenes().getScreen<LoadingScene>();
    game.run(1.4);
    EXPECT_TRUE(game.findPicture("vexlo_loading5.png")) << "on its way back";

    for (int second = 0; second < 10; ++second) {
        game.run(1);
        std::vector<Rect> strips;
        for (Sprite* sprite : game.findAll<Sprite>())
            if (sprite->getPictureName() == "clouds.png")
                strips.push_back(sprite->getWorldBox());
        // Sorted from left to right, the first strip has to reach the left edge and the second has
        // to start no more than one unit after the first ends. With a first strip from -300 to
        // 340, the second may start at 341 at the latest.
        std::ranges::sort(strips, {}, &Rect::minX);
        ASSERT_LE(strips[0].minX(), 0);
        ASSERT_LE(strips[1].minX(), strips[0].maxX() + 1);
    }

    scene->animateInTransitionalClouds();
    game.run(1);
    game.snapshot("curtain");
    EXPECT_TRUE(game.runUntil([] { return scenes().getScreen<MainScene>(); }, 1.1));
    // The loading frames must leave the cache once the lobby has taken over.
    EXPECT_FALSE(spriteFrames().find("vexlo_loading1.png"));
}
