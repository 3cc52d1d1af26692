/*
 * Covers the two signs of waiting: LoadingDialog, which covers the scene and holds back input, and
 * ActivityIndicator, which turns on a parent it is given. The first case uses the full game, since
 * it needs messages and the back key. The others need only a bare stage with the assets loaded,
 * where sizes and rotation can be measured.
 */
#include "base/Files.h"
#include "game/Game.h"
#include "ui/ActivityIndicator.h"
#include "ui/LoadingDialog.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

TEST(LoadingDialog, BlocksEverythingUnderItUntilItIsRemoved) {
    test::Game game;
    game.app().showDialog("Loading");
    // A second call changes the text of the open dialog and does not stack another on it.
    game.app().showDialog("Purchasing...");
    game.app().showMessageAtScene("Under it");
    ASSERT_THAT(game.findAll<LoadingDialog>(), SizeIs(1));
    EXPECT_THAT(game.texts(game.app().getDialog()), ElementsAre("Purchasing..."));

    // Neither the tap nor the back key gets through. The same tap closes the message once the
    // dialog is removed.
    game.tapText("OK");
    game.pressBack();
    EXPECT_TRUE(game.findText("Under it"));
    EXPECT_FALSE(mainLoop().isQuitting());

    game.app().removeDialog();
    game.tapText("OK");
    EXPECT_FALSE(game.findText("Under it"));
}

TEST(LoadingDialog, HasABoundedBoxAndTurnsInSteps) {
    // Pairs a screen size with the side of the square box expected on it: 640 wide gives 250, and
    // 240 wide gives 160.
    for (const auto& [screen, side] : {std::pair<Size, float>{{640, 960}, 250}, {{400, 600}, 200}, {{240, 320}, 160}}) {
        test::Stage stage(screen);
        stage.useAssets(base::assetFolder());
        stage.show(Layer::create());
        make<LoadingDialog>();
        EXPECT_EQ(stage.findPicture("9loading.png")->getContentSize(), Size(side, side));
        stage.run(0.5);
        EXPECT_EQ(stage.findPicture("activityindicator.png")->getRotation(), 72);
    }
}

TEST(ActivityIndicator, LendsItsBackdropWhileItTurns) {
    test::Stage stage;
    stage.useAssets(base::assetFolder());
    Node* screen = stage.show(Layer::create());
    // The reference keeps the indicator alive while it is off the screen, so the second round can
    // use it again.
    const engine::Ref<ActivityIndicator> indicator = ActivityIndicator::create();

    for (int use = 0; use < 2; ++use) {
        indicator->setParent(screen);
        // Repeated on purpose: the second call must not add another child.
        indicator->setParent(screen);
        EXPECT_EQ(screen->getChildrenCount(), 1u);
        EXPECT_FALSE(stage.findPicture("loadingicon.png"));

        indicator->startAnimating();
        // A second start must not add a second rotation, which would turn the icon by about 200
        // degrees in the second measured below.
        indicator->startAnimating();
        const Node* spinner = stage.findPicture("loadingicon.png");
        const float start = spinner->getRotation();
        stage.run(1);
        EXPECT_NEAR(spinner->getRotation() - start, 100, 4);

        indicator->stopAnimating();
        EXPECT_EQ(screen->getChildrenCount(), 0u);
    }
}
