/*
 * Checks which dialogs may be on screen together and which call takes one away. The tests raise
 * dialogs through AppCore, let the game run for a moment, and then look for the dialogs or their
 * texts on the scene.
 */
#include "game/Game.h"
#include "ui/LoadingDialog.h"
#include "ui/popup/PopUpDialog.h"

#include <gmock/gmock.h>

using test::Game;

TEST(PopUpSlots, AMessageIsReplacedInPlaceAndWaitsBehindATimedOne) {
    Game game;
    game.app().showMessageDialog(POPUP_MESSAGE, "first");
    game.app().showMessageDialog(POPUP_MESSAGE, "second");
    game.run(0.5);
    EXPECT_EQ(game.findAll<PopUpDialog>().size(), 1u);

    game.app().showMessageDialogWithTimeout(POPUP_ERROR, "brief", 3);
    // Half a second of the three is left. The next second ends the brief one, and the message it
    // held back returns.
    game.run(2.5);
    EXPECT_TRUE(game.findText("brief"));
    EXPECT_FALSE(game.findText("second"));
    game.run(1);
    EXPECT_FALSE(game.findText("brief"));
    EXPECT_TRUE(game.findText("second"));
}

TEST(PopUpSlots, AQuestionIsClosedOnlyByItsOwnKindOrByAny) {
    Game game;
    game.app().showMessageDialogWithPositiveNegativeButtons(
        POPUP_RATE_US, "question", [](bool) {}, "Yes", "No");
    // A warning is not this question's kind. POPUP_MESSAGE below is not either, but closes any.
    game.app().removeInputDialog(POPUP_WARNING);
    game.run(0.5);
    EXPECT_TRUE(game.findText("question"));
    game.app().removeInputDialog(POPUP_MESSAGE);
    game.run(0.5);
    EXPECT_FALSE(game.find<PopUpDialog>());
}

TEST(PopUpSlots, ThereIsOneActivityDialog) {
    Game game;
    for (const char* text : {"one", "two", ""})
        game.app().showDialog(text);
    // The empty text opens no second dialog and leaves "two" standing.
    EXPECT_EQ(game.findAll<LoadingDialog>().size(), 1u);
    EXPECT_TRUE(game.findText("two"));
}

TEST(PopUpSlots, ASceneWithoutAScreenGetsNone) {
    Game game;
    // A bare scene replaces the lobby, so the calls below find no screen to show anything on.
    game.show(engine::Scene::create());
    AppCore& app = game.app();
    app.showMessageDialog(POPUP_MESSAGE, "a");
    app.showMessageDialogWithTimeout(POPUP_ERROR, "b", 1);
    app.showMessageDialogWithPositiveNegativeButtons(POPUP_WARNING, "c", {}, "Yes", "No");
    app.showMessageAtScene("d");
    app.showEditGuestNameDialog();
    game.run(0.5);
    EXPECT_THAT(game.texts(), testing::IsEmpty());
}
