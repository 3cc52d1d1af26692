/*
 * Sends touches and keys through the stage and reads their effect from the log, where the handlers
 * write in the order they run. takeLog empties it, so one test can check several steps in turn.
 * The tests cover who gets a touch or a key first, what happens when a node moves or goes away
 * inside a handler, and which changes the controls report.
 */
#include "EngineTest.h"

namespace engine {
namespace {

class Input : public EngineTest {
protected:
    /// A node that logs its name for every touch that begins, and lets it pass.
    Node* watcher(Node* parent, const std::string& name, int z = 0) {
        Node* node = parent->add(Node::create(), {.z = z});
        node->addTouchListener({.began = [this, name](Touch&) {
            log.push_back(name);
            return false;
        }});
        return node;
    }

    static constexpr Vec2 kSpot{100, 100};
    static constexpr Vec2 kElsewhere{400, 400};
    const std::string face = picture("face.png", imageOf({40, 40}, color::kRed));
};

TEST_F(Input, TouchesGoFrontToBackUntilSwallowedOrStopped) {
    Node* back = watcher(screen, "back");
    Node* parent = watcher(screen, "parent", 1);
    watcher(parent, "child");
    stage.tap(kSpot);
    EXPECT_THAT(takeLog(), ElementsAre("child", "parent", "back"));

    // The child lies in front of its parent and still hears the touch; only what lies behind the
    // parent is cut off.
    const ListenerId modal = parent->swallowTouches();
    stage.tap(kSpot);
    EXPECT_THAT(takeLog(), ElementsAre("child", "parent"));

    parent->removeListener(modal);
    // A global order outranks the tree, so the rearmost node now comes first.
    back->setGlobalZOrder(1500);
    stage.tap(kSpot);
    EXPECT_THAT(takeLog(), ElementsAre("back", "child", "parent"));

    // Sits beside the node's first listener, which still logs. Stopping works even for a listener
    // that returns false and so claims nothing.
    back->addTouchListener({.began = [](Touch& touch) {
        touch.stopPropagation();
        return false;
    }});
    stage.tap(kSpot);
    EXPECT_THAT(takeLog(), ElementsAre("back"));
}

TEST_F(Input, AClaimSurvivesReentryAndListenersDoNotPileUp) {
    struct Card : Node {
        void onEnter() override {
            // Runs again at each entry, so a card that is moved adds its listener a second time.
            addTouchListener({.ended = [this](Touch&) { ++releases; }, .swallows = false});
        }
        int releases = 0;
    };
    Card* card = screen->add(make<Card>());
    stage.touchDown(kSpot);
    // Adding the card to another parent makes it leave and enter between press and release. The
    // claim must hold, and the count of 1, then 2, shows that a single listener is left.
    screen->add(Node::create())->addChild(card);
    stage.touchUp(kSpot);
    EXPECT_EQ(card->releases, 1);
    stage.tap(kSpot);
    EXPECT_EQ(card->releases, 2);
}

TEST_F(Input, AHandlerOutlivesItsOwnRemovalAndADeadNodeGetsNothing) {
    Node* node = screen->add(Node::create());
    node->addTouchListener({.moved =
                                [this, node, text = std::string(100, 'x')](Touch&) {
                                    node->removeAllListeners();
                                    node->removeFromParent();
                                    log.push_back(text.substr(99));
                                },
                            .ended = [this](Touch&) { log.push_back("ended"); }});
    // The node is gone once the finger has moved, so the release must not reach it.
    stage.drag(kSpot, kElsewhere);
    EXPECT_THAT(log, ElementsAre("x"));
}

TEST_F(Input, TheBackKeyStopsAtTheFrontmostPopUpAndAtTheMessageBox) {
    screen->addBackKeyListener(note("screen"));
    screen->add(Node::create())->addBackKeyListener(note("pop-up"));
    screen->addTapListener(note("tapped"));
    showMessageBox("first", "Title", note("closed by key"));
    // The box covers the screen's tap listener, so this logs nothing.
    stage.tap(kSpot);
    stage.pressBack();
    showMessageBox("second", "", note("closed by tap"));
    stage.tapText("OK");
    // With no box left, the pop-up takes the key and the screen behind it hears nothing.
    stage.pressBack();
    EXPECT_THAT(log, ElementsAre("closed by key", "closed by tap", "pop-up"));
    // Pins the number of the key, so that reordering the enum shows up here.
    EXPECT_EQ(static_cast<int>(Key::Back), 6);
}

TEST_F(Input, ButtonsAndMenuItemsOnlyReactWhenShownEnabledAndReleasedInside) {
    Node* parent = screen->add(Node::create({1, 1})); // Far smaller than its children: it clips no touch.
    Button* button = parent->add(Button::create(face, note("click")), {.at = kSpot});
    MenuItem* item = parent->add(Menu::create())->add(MenuItem::create(face, note("click")), {.at = {200, 100}});
    screen->addTapListener(note("missed"));

    const auto check = [&](auto* control) {
        const Vec2 center = test::Stage::centerOf(control);
        stage.tap(center);
        // Released outside, this gives no click, and the screen gets no tap either because the
        // control has claimed the touch.
        stage.drag(center, kElsewhere);
        EXPECT_THAT(takeLog(), ElementsAre("click"));
        control->setEnabled(false);
        // A disabled control lets the tap through to the screen, and so does one whose parent is
        // hidden.
        stage.tap(center);
        control->setEnabled(true);
        parent->setVisible(false);
        stage.tap(center);
        parent->setVisible(true);
        EXPECT_THAT(takeLog(), ElementsAre("missed", "missed"));
    };
    check(button);
    check(item);
}

TEST_F(Input, AMenuItemShowsItsSelectedFaceUnderTheFinger) {
    const std::string down = picture("down.png", imageOf({40, 40}, color::kBlue));
    screen->add(Menu::create({MenuItem::create(face, down, nullptr)}), {.at = kSpot});
    stage.touchDown(kSpot);
    EXPECT_THAT(stage.colorAt(kSpot), LooksLike(color::kBlue));
    stage.touchUp(kSpot);
    EXPECT_THAT(stage.colorAt(kSpot), LooksLike(color::kRed));
}

TEST_F(Input, CheckBoxesAndSlidersReportOnlyWhatTheFingerChanges) {
    CheckBox* box = screen->add(CheckBox::create(face, face), {.at = kSpot});
    box->onClick([&] { log.push_back(box->isChecked() ? "on" : "off"); });
    // Set by code and therefore not logged; the tap then turns it off.
    box->setChecked(true);
    stage.tap(box);

    Slider* slider = screen->add(Slider::create(face, face, face), {.at = kElsewhere});
    // The bar runs from 300 to 500, so a finger at 350 means 25 percent, and one at 639 is held to
    // 100. Once the slider is grabbed, the height of the finger no longer matters.
    slider->setContentSize({200, 10});
    slider->onChange([&](int percent) { log.push_back(std::to_string(percent)); });
    slider->setPercent(50);
    stage.touchDown(kElsewhere + Vec2(0, 15)); // On the ball, above the bar.
    stage.touchMove({350, 0});
    stage.touchMove({639, 0});
    stage.touchUp({639, 0});
    EXPECT_THAT(log, ElementsAre("off", "25", "100"));
}

// Logs what the box reports to its delegate, which is the test itself. The box is a member and
// exists before the constructor's body hooks it up.
class Editing : public Input, public EditBoxDelegate {
protected:
    Editing() { box->setDelegate(this); }

    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back(text); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
    void editBoxReturn(EditBox*) override { log.push_back(box->wasReturnKeyPressed() ? "return" : "left"); }

    EditBox* box = screen->add(EditBox::create({100, 40}, face), {.at = kSpot});
};

TEST_F(Editing, TypingWorksOnWholeCharactersUpToTheLimit) {
    box->setMaxLength(4);
    // The box has not been tapped yet, so this goes nowhere.
    stage.type("ignored");
    stage.tap(box);
    // These characters take one, two and three bytes in UTF-8, so the caret and the deletion must
    // move by characters and not by bytes.
    stage.type("añ€");
    stage.pressKey(Key::Left);
    stage.pressKey(Key::Backspace);
    // Two places are free: the line break is dropped, é and y fit, and z is cut off.
    setClipboardText("é\nyz");
    stage.pressKey(Key::Paste);
    // The box is full, so the text does not change and nothing is reported.
    stage.type("full");
    stage.pressKey(Key::Enter);
    EXPECT_THAT(log, ElementsAre("began", "añ€", "a€", "aéy€", "ended", "return"));
}

TEST_F(Editing, TheBackKeyATouchElsewhereAndRemovalEndIt) {
    screen->addBackKeyListener(note("back"));
    screen->addTapListener(note("tapped"));
    stage.tap(box);
    // The box uses up the key: it ends the editing and the screen's listener stays silent.
    stage.pressBack();
    stage.tap(box);
    // This touch ends the editing and still reaches the screen.
    stage.tap(kElsewhere);
    stage.tap(box);
    // Removal ends the editing without a report; afterwards the letter is lost and the key reaches
    // the screen again.
    box->removeFromParent();
    stage.step();
    stage.type("x");
    stage.pressBack();
    EXPECT_THAT(log, ElementsAre("began", "ended", "left", "began", "ended", "left", "tapped", "began", "back"));
}

} // namespace
} // namespace engine
