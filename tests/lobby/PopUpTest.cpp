/*
 * Opens PopUpDialog in a running test::Game, either through the message calls on game.app() or by
 * making one directly, and works it with simulated taps, touches and keys. What the dialog did is
 * read back from the scene, by text, picture and world box, and from the answers that record()
 * collects. The layout case repeats at several screen sizes, while the rest run in a default game.
 * PopUpMenu adds a dialog whose menu item counts its activations, for the cases about pressing and
 * releasing.
 */
#include "ui/popup/PopUpDialog.h"

#include "Shapes.h"

using namespace engine;
using namespace testing;

namespace {

// Touching here hits neither the panel nor a button. It serves for taps beside the pop-up and for
// dragging a finger off the item at kItem, 330 units away.
constexpr Vec2 kOutside{320, 150};

class PopUp : public Test {
protected:
    // Looks the dialog up afresh at each call, so a null result means that the scene holds none.
    PopUpDialog* popUp() { return game.find<PopUpDialog>(); }
    // Appends each answer instead of keeping the last, so a test can check how many came and in
    // which order.
    AppCore::Answer record() {
        return [this](bool positive) { answers.push_back(positive); };
    }
    // An empty negative caption leaves only the positive button.
    void ask(POPUP_TYPE kind, const std::string& negative = "Later") {
        game.app().showMessageDialogWithPositiveNegativeButtons(kind, "Now?", record(), "Now", negative);
    }

    test::Game game;
    std::vector<bool> answers;
};

/// A pop-up with one item under the menu press handling, as the party dialog has.
class PopUpMenu : public PopUp {
protected:
    void SetUp() override {
        dialog = make<PopUpDialog>(POPUP_MESSAGE);
        auto* menu = dialog->add(Menu::create(), {.tag = PopUpDialog::kPartyMenuTag});
        item = menu->add(MenuItem::create("green_btn.png", [this] { ++activations; }), {.at = kItem});
        dialog->acceptTouchesOnMenu(menu);
    }

    static constexpr Vec2 kItem{320, 480};
    PopUpDialog* dialog = nullptr;
    MenuItem* item = nullptr;
    int activations = 0;
};

using PopUpLayout = test::AtEveryShape;

} // namespace

TEST_P(PopUpLayout, EveryKindShowsItsWholeTextClearOfItsButtons) {
    const std::string text = "Your table is waiting. Would you like to go back to it now?";
    // Counts through the enum by value, so a kind numbered after POPUP_EDIT_GUEST_NAME is not
    // covered until this bound moves.
    for (int number = POPUP_MESSAGE; number <= POPUP_EDIT_GUEST_NAME; ++number) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<POPUP_TYPE>(number);
        auto* popUp = make<PopUpDialog>(kind);
        popUp->setMessage(kind, text);
        // Empty callbacks will do, as nothing is pressed here. The set names by number the kinds
        // that are shown with two buttons.
        if (kind == POPUP_ONE_BUTTON)
            popUp->showOneButtonPopup({}, "");
        else if (std::set{7, 8, 9, 10, 14, 15}.contains(number))
            popUp->showPositiveNegativeButtons({}, "Yes", "No");
        game.run(0.25);
        snapshot(fmt::format("popup-{:02}", number));

        const Label* message = game.findText(text);
        const auto* window = game.find<ScrollView>(popUp);
        // Full size also shows that this text was not shrunk to fit.
        EXPECT_EQ(message->getFontSize(), kind == POPUP_MESSAGE_SMALL ? 22 : 30);
        // The boxes nest: text inside the scroll window, window inside the background. Buttons
        // share the background but must keep off the window.
        EXPECT_TRUE(test::liesWithin(message, window));
        EXPECT_TRUE(test::liesWithin(window, popUp->getBackground()));
        for (const MenuItem* button : game.findAll<MenuItem>(popUp))
            EXPECT_TRUE(test::liesWithin(button, popUp->getBackground()) && !test::overlap(button, window));
        EXPECT_EQ(game.findPicture("loadingicon.png") != nullptr, kind == POPUP_LOGGING_IN || kind == POPUP_LOGIN);
        EXPECT_FALSE(game.findPicture(PopUpDialog::getFrameNameForType(kind)));
        // Every kind shows the same text, so a dialog left open could be the one findText returns
        // in the next round.
        popUp->removeDialog();
    }
    EXPECT_THAT(missingPictures(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PopUpLayout, test::screenShapes());

// The label and window found at the start are used to the end, which works only because each
// further message refills the open dialog instead of building another.
TEST_F(PopUp, ALongerTextShrinksAndThenScrolls) {
    const std::string sentence = "The quick brown fox jumps over the lazy dog. ";
    game.app().showMessageDialog(POPUP_LOGGING_IN, "Short");
    Label* message = game.findText("Short");
    auto* window = game.find<ScrollView>();

    // Three sentences, 135 characters, must still fit without scrolling. The change of kind also
    // takes the loading icon away.
    game.app().showMessageDialog(POPUP_NOTICE, sentence + sentence + sentence);
    EXPECT_TRUE(test::liesWithin(message, window));
    EXPECT_FALSE(game.findPicture("loadingicon.png"));

    // Eight sentences, 360 characters, are too many. The text then starts level with the top of
    // the window, and its end meets the bottom edge after scrolling down.
    game.app().showMessageDialog(POPUP_NOTICE, fmt::format("{0}{0}{0}{0}{0}{0}{0}{0}", sentence));
    EXPECT_NEAR(message->getWorldBox().maxY(), window->getWorldBox().maxY(), 0.5);
    window->jumpToBottom();
    EXPECT_NEAR(message->getWorldBox().minY(), window->getWorldBox().minY(), 0.5);

    // The size is worked out anew for each text, so a short one returns to 30 after a long one.
    game.app().showMessageDialog(POPUP_NOTICE, "Short");
    EXPECT_EQ(message->getFontSize(), 30);
    EXPECT_TRUE(test::liesWithin(message, window));
}

TEST_F(PopUp, AMessageInAnotherFontStaysOnThePanel) {
    auto* dialog = make<PopUpDialog>(POPUP_QUIT);
    // A size passed along with the font is used as given, 26 here, in place of the usual 30.
    dialog->setMessage(POPUP_QUIT, "Quit?", font::kRegular, 26);
    EXPECT_EQ(game.findText("Quit?")->getFontSize(), 26);
    EXPECT_TRUE(test::liesWithin(game.findText("Quit?"), game.find<ScrollView>()));
    EXPECT_TRUE(test::liesWithin(game.find<ScrollView>(), dialog->getBackground()));
}

TEST_F(PopUp, TwoButtonsAnswerAndLeaveItOpen) {
    ask(POPUP_WARNING);
    game.tapText("Now");
    game.tapText("Later");
    // A tap outside neither closes this kind nor answers, hence exactly two answers from three
    // taps.
    game.tap(kOutside);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(game.sounds, IsEmpty());
    ASSERT_TRUE(popUp());

    bool replaced = false;
    // On a dialog that already has its buttons, this call changes the callback but not the
    // captions: the next tap still finds "Now", not "Yes".
    popUp()->showPositiveNegativeButtons([&](bool) { replaced = true; }, "Yes", "No");
    game.tapText("Now");
    EXPECT_TRUE(replaced);

    ask(POPUP_WARNING, "");
    EXPECT_THAT(game.texts(popUp()), ElementsAre("Now?", "Now"));
}

TEST_F(PopUp, OneButtonGoesWithATapOutsideOrTheBackKeyWithoutAnAnswer) {
    game.app().showMessageDialogOneButton(POPUP_ONE_BUTTON, "Note", record(), "");
    // Tapping the message does nothing. OK then answers but leaves the dialog open, and only the
    // tap outside closes it.
    game.tapText("Note");
    game.tapText("OK");
    ASSERT_TRUE(popUp());
    game.tap(kOutside);
    EXPECT_FALSE(popUp());

    // With a picture name the button shows that picture in place of the "OK" caption.
    game.app().showMessageDialogOneButton(POPUP_ONE_BUTTON, "Note", record(), "acceptbtn.png");
    EXPECT_FALSE(game.findText("OK"));
    EXPECT_TRUE(game.findPicture("acceptbtn.png"));
    game.pressBack();
    EXPECT_FALSE(popUp());
    EXPECT_FALSE(mainLoop().isQuitting());
    // The single answer is the one from OK, so closing by a tap outside or by the back key reports
    // nothing.
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PopUp, TheBackKeyClosesTheRatingPrompt) {
    ask(POPUP_RATE_US);
    // The prompt uses the key up, so it does not go on to quit the game.
    game.pressBack();
    EXPECT_FALSE(popUp());
    EXPECT_FALSE(mainLoop().isQuitting());
}

TEST_F(PopUp, ATimedOneGoesOnTimeAndItsTimerWithIt) {
    for (const POPUP_TYPE kind : {POPUP_ERROR, POPUP_RESERVED_5}) {
        game.app().showMessageDialogWithTimeout(kind, "First", 3);
        // The checks stand at 2.9 and 3.1 seconds, either side of the three second limit. At 3.1 a
        // POPUP_RESERVED_5 is still sliding out, while a POPUP_ERROR is already gone.
        game.run(2.9);
        EXPECT_TRUE(game.findText("First"));
        game.run(0.2);
        EXPECT_EQ(game.findText("First") != nullptr, kind == POPUP_RESERVED_5) << "only that kind slides out";

        game.app().showMessageDialogWithTimeout(POPUP_ERROR, "Second", 5);
        // At 4.9 of its 5 seconds the second pop-up must still stand, so nothing left over from
        // the first may close it.
        game.run(4.9);
        EXPECT_FALSE(game.findText("First"));
        EXPECT_TRUE(game.findText("Second"));
        // Carries the second pop-up past its limit, to 5.1 seconds, before the next kind starts.
        game.run(0.2);
    }
}

TEST_F(PopUp, LeavingWithItsSceneFreesItsSlot) {
    game.app().showMessageDialog(POPUP_MESSAGE, "Old");
    // The reference keeps the dialog alive after its scene is gone, so the late calls below act on
    // a valid object.
    const engine::Ref<PopUpDialog> old = popUp();
    old->setTag(7);
    game.app().showMainScene(false, false);
    game.run(0.1);
    game.app().showMessageDialog(POPUP_MESSAGE, "New");
    EXPECT_TRUE(game.findText("New"));

    // The tag 7 is a marker: had the new message reused the old dialog's slot, it could have
    // changed. removeDialog() resets it to -1, and the calls that follow on the removed dialog
    // must leave it so.
    EXPECT_EQ(old->getTag(), 7);
    old->removeDialog();
    old->setMessage(POPUP_BUY, "Too late");
    old->showOneButtonPopup({}, "");
    EXPECT_EQ(old->getTag(), -1);
}

TEST_F(PopUpMenu, AnItemShrinksUnderTheFingerAndActsOnlyIfReleasedThere) {
    game.touchDown(kItem);
    EXPECT_FLOAT_EQ(item->getScale(), 0.95f);
    game.touchMove(kOutside);
    EXPECT_EQ(item->getScale(), 1);
    game.touchUp(kOutside);
    // An activation is queued rather than run inside the release, so a frame has to pass before a
    // count of 0 means anything.
    game.step();
    EXPECT_EQ(activations, 0);

    game.tap(kItem);
    game.step();
    EXPECT_EQ(activations, 1);
}

TEST_F(PopUpMenu, AQueuedActivationIsSkippedOnceThePopUpIsRemoved) {
    game.touchDown(kItem);
    // Must be queued before touchUp. Queued after it, the removal would come behind the
    // activation, and the count would be 1.
    Scheduler::runOnMainThread([this] { dialog->removeDialog(); }); // Runs between the release and its activation.
    game.touchUp(kItem);
    game.run(0.1);
    EXPECT_EQ(activations, 0);
}

TEST_F(PopUp, TheReturnKeySubmitsAPartyCodeAndEmptiesItsBox) {
    auto* dialog = make<PopUpDialog>(POPUP_MESSAGE);
    auto* box = dialog->add(EditBox::create({200, 50}), {.at = {320, 480}});
    box->setDelegate(dialog);
    game.tap(box);
    game.type("AB12");
    // Leaving the box by a tap elsewhere must not submit the code, only the return key does.
    game.tap(kOutside);
    EXPECT_FALSE(game.findText("Joining party . . ."));

    game.tap(box);
    // Nothing more is typed after the second tap, so Enter has to work with the text already in
    // the box.
    game.pressKey(Key::Enter);
    game.step();
    EXPECT_TRUE(game.findText("Joining party . . ."));
    EXPECT_EQ(box->getText(), "");
}
