/*
 * Exercises the list of ready-made chat messages, laid over a plain screen that counts the taps it
 * receives. Rows are added through the list's own methods and picked by tapping their text, and
 * the pick comes back through a callback. A hidden list has to let taps pass to the screen behind
 * it. The last test restarts the game and reads the messages from the app, because the widget
 * belongs to the run that ended.
 */
#include "game/Game.h"
#include "ui/widgets/PreDefinedMessagesLayer.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

class QuickChat : public Test {
protected:
    void open() {
        Node* screen = game.show(ColorLayer::create(color::kGray));
        screen->addTapListener([this] { ++tapsBehind; });
        list = screen->add(PreDefinedMessagesLayer::createPreDefinedMessagesLayer(visibleSize()));
    }

    test::Game game;
    PreDefinedMessagesLayer* list = nullptr;
    int tapsBehind = 0;
};

TEST_F(QuickChat, HandsOverTheTappedRowAndShowsTheEndOfALongList) {
    open();
    // No callback is set yet, so this tap must do no harm and leaves no entry in picked.
    game.tapText("Hello Everyone!!");
    std::vector<std::string> picked;
    list->setPDMCallback([&](const std::string& text) { picked.push_back(text); });
    list->addNewPDM("");
    list->addNewPDM("Well played, partner, that was a fine house to build");
    list->addNewPDM(std::string(80, 'w'));
    game.tapText("ADD A MESSAGE"); // The chat's input is empty.
    list->showCloseButton();
    game.snapshot("quick-chat");
    auto* rows = game.find<TableView>();
    // The greeting and the two long messages. Neither the empty message nor the empty chat input
    // has added a row.
    EXPECT_EQ(rows->getRowCount(), 3);
    // Of the 80 letters 76 are shown, followed by two dots.
    EXPECT_TRUE(game.findText(std::string(76, 'w') + ".."));
    game.tapText("Hello Everyone!!");

    for (int i = 1; i <= 30; ++i)
        list->addNewPDM("Message " + std::to_string(i));
    // With 33 rows the list has scrolled to its end, so the first row no longer has a cell.
    EXPECT_FALSE(rows->cellAtIndex(0));
    game.tapText("Message 30");
    EXPECT_THAT(picked, ElementsAre("Hello Everyone!!", "Message 30"));
}

TEST_F(QuickChat, HidesByEachWayAndThenTakesNoInput) {
    open();
    list->showCloseButton();
    game.pressKey(Key::Enter);
    game.tap(Vec2(5, 5));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(tapsBehind, 0);

    const std::function<void()> ways[] = {[&] { game.tap(visibleSize().at(0.9f, 0.5f)); }, [&] { game.pressBack(); },
                                          [&] { game.tapPicture("cross_btn.png"); }};
    for (const auto& hide : ways) {
        list->animateToShow(true);
        hide();
        EXPECT_FALSE(list->isVisible());
    }
    // Only one of the three ways lets its tap through to the screen.
    EXPECT_EQ(tapsBehind, 1);

    game.pressBack();
    game.tap(Vec2(5, 5));
    EXPECT_THAT(game.sounds, Contains("JX_SD_UI_ButtonTap_v3.mp3").Times(2));
    EXPECT_EQ(tapsBehind, 2);
}

TEST_F(QuickChat, OnlySavedMessagesSurviveARestart) {
    open();
    list->addSavedPDM("Saved");
    list->addNewPDM("Passing");
    game.restart();
    game.waitForLobby();
    EXPECT_THAT(game.app().getPdmList(), ElementsAre("Hello Everyone!!", "Saved"));
}

} // namespace
