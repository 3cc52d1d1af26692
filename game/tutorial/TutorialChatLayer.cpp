/*
 * Builds a dimmed full-screen layer with a presenter and one speech box, whose pages replace each
 * other. Entering lays out backdrop, presenter and box, each placed by the one before, and then
 * the greeting or the congratulations fill the box. A page starts by emptying the box, then adds
 * its text and last its row of buttons. The button handlers either turn to another page or close
 * the layer and hand control to the lobby or to the app's delegate.
 */
#include "tutorial/TutorialChatLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "screens/lobby/MainScene.h"
#include "tutorial/TutorialStyle.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"

using namespace engine;
using namespace tutorialStyle;

namespace {

constexpr Color kSubtitleColor{8, 165, 226};
constexpr float kTextSize = 26;
constexpr float kParagraphGap = 6;
constexpr const char* kAnswerButton = "vexlo_tutorial_actionbtn.png";
/// Makes room for a title of two lines.
constexpr float kLargeButton = 1.1f;

// Callers use no member of the layer after this, as the layer may be gone by then.
void closeBox() {
    LayerManger::getInstance()->removeTutorialChatLayer();
}

} // namespace

void TutorialChatLayer::onEnter() {
    createBackground();
    acceptTouches();
    createTutorialGirl();
    // Needed for the congratulations too: it creates the speech box, which showTutorialDone() then
    // empties and refills.
    createChatStartBox();
    if (_done)
        showTutorialDone();
    else // Otherwise the back key would reach the lobby, which quits the game.
        addKeyListener([this](KeyEvent& event) { onKeyReleased(event); });
}

void TutorialChatLayer::onExit() {
    // Runs however the layer leaves the screen, so the manager also hears of it when
    // playTutorialPressed() removes the layer directly.
    LayerManger::getInstance()->markTutorialChatLayerDestroyed();
}

void TutorialChatLayer::createBackground() {
    _backdrop = add(ColorLayer::create(kBackdropColor));
}

void TutorialChatLayer::acceptTouches() {
    swallowTouches();
}

void TutorialChatLayer::createTutorialGirl() {
    auto* presenter = Sprite::create("vexlo_tutorial_girl.png");
    _presenter = _backdrop->add(presenter, {.at = presenter->pointAt(0.1f, 0), .anchor = anchor::kBottomLeft});
}

void TutorialChatLayer::createChatStartBox() {
    const Size screen = visibleSize();
    const Rect presenter = _presenter->getBoundingBox();
    auto* arrow = Sprite::create(kSpeechArrow);
    // The arrow starts a tenth of its height above the presenter and the box a full arrow height
    // above, so they overlap by that tenth. With an arrow of 40 it spans 4 to 44, and the box
    // begins at 40.
    _backdrop->add(arrow, {.at = {presenter.center().x, presenter.maxY() + 0.1f * arrow->getHeight()},
                           .anchor = anchor::kBottomLeft});
    _speechBox = _backdrop->add(
        NineSlice::create(kSpeechBox, screen.scaled(0.9f, 0.4f)),
        {.at = {0.05f * screen.width, presenter.maxY() + arrow->getHeight()}, .anchor = anchor::kBottomLeft});

    startPage("Welcome To Zirn", "By Ulmek");
    _speechBox->add(Label::create("Do you know how to play Zirn?", font::kBold, 28, kTextColor),
                    {.at = _speechBox->getCenter()});
    addButtons(
        {{kAnswerButton, "YES", &TutorialChatLayer::yesPressed}, {kAnswerButton, "NO", &TutorialChatLayer::noPressed}});
}

void TutorialChatLayer::createChatYesPressed() {
    startPage("That's Great !", "You are Pro Player");
    addParagraph("But if you want, you can still go through our tutorial. On completion of the tutorial you will get "
                 "rewarded.",
                 0.58f);
    addButtons({{kPlayButton, "Play Tutorial", &TutorialChatLayer::playTutorialPressed},
                {"vexlo_tutorial_skipbtn.png", "No, Start game", &TutorialChatLayer::startGamePressedPressed}});
}

void TutorialChatLayer::createChatNoPressed() {
    startPage("No worries!", "We will guide you how to play zirn");
    addParagraph("Our interactive tutorial will help you to learn Zirn. On completion of the tutorial you will be "
                 "awarded free chips!",
                 0.65f);
    addButtons({{kPlayButton, "Play Tutorial", &TutorialChatLayer::playTutorialPressed}});
}

void TutorialChatLayer::showTutorialDone() {
    startPage("Congratulations!");
    addParagraph("You have successfully completed our tutorial. Hope you learned all about the Vexlo and now can play "
                 "with the real players",
                 0.65f);
    addButtons(
        {{kPlayButton, "Play Tutorial\n   Again", &TutorialChatLayer::playTutorialAgainPressed},
         {"vexlo_tutorial_bluebtn.png", "Play with Real\n   Players", &TutorialChatLayer::playWithRealPlayersPressed}},
        kLargeButton);
}

void TutorialChatLayer::startPage(const char* title, const char* subtitle) {
    _speechBox->removeAllChildren();
    auto* heading = Label::create(title, font::kBold, kTitleSize, kTitleColor);
    _speechBox->add(heading, {.at = _speechBox->pointAt(0.5f, 1) - heading->pointAt(0, 1.2f)});
    if (!subtitle)
        return;
    auto* line = Label::create(subtitle, font::kBold, 30, kSubtitleColor);
    // Half the heading plus 0.55 of the line: for heights of 60 and 40 the centres lie 30 + 22 =
    // 52 apart, which leaves a gap of 2.
    _speechBox->add(line, {.at = heading->getPosition() - heading->pointAt(0, 0.5f) - line->pointAt(0, 0.55f)});
}

void TutorialChatLayer::addParagraph(const char* text, float top) {
    const TextStyle style{.font = font::kBold,
                          .size = kTextSize,
                          .color = kTextColor,
                          .width = 0.9f * _speechBox->getWidth(),
                          .align = Align::Center};
    Vec2 at = _speechBox->pointAt(0.5f, top);
    for (const Node* heading : _speechBox->getChildren()) // On a short screen they reach further down.
        at.y = std::min(at.y, heading->getBoundingBox().minY() - kParagraphGap);
    _speechBox->add(Label::create(text, style), {.at = at, .anchor = anchor::kTop});
}

void TutorialChatLayer::addButtons(std::initializer_list<Choice> choices, float enlarged) {
    const auto count = static_cast<float>(choices.size());
    float x = 0;
    for (const Choice& choice : choices) {
        // The handler is copied into the callback, because `choices` doesn't outlive this call.
        auto* button = Button::create(choice.picture, [this, pressed = choice.pressed] { (this->*pressed)(); });
        button->setSliced(true);
        // Has to come before the gap is worked out, which uses the enlarged width.
        button->setContentSize(button->getContentSize() * enlarged);
        button->setTitle(choice.title, font::kBold, kTextSize);

        // One gap more than there are buttons, so the row also has margins. Two buttons of 200 in
        // a box of 700 leave gaps of 100 and start at 100 and 400. The gaps are equal only if the
        // pictures are equally wide.
        x += (_speechBox->getWidth() - count * button->getWidth()) / (count + 1);
        _speechBox->add(button, {.at = {x, 0.1f * _speechBox->getHeight()}, .anchor = anchor::kBottomLeft});
        x += button->getWidth();
    }
}

void TutorialChatLayer::playTutorialPressed() {
    // Without a lobby nothing happens and the box stays open. The pointer is fetched first, so
    // that nothing of this layer is needed once it has been removed.
    if (auto* lobby = scenes().getScreen<MainScene>()) {
        removeFromParent();
        lobby->createTutorialMode();
    }
}

void TutorialChatLayer::startGamePressedPressed() {
    AppCore::getDelegate()->tutorialCompleted(false);
    closeBox();
    AppCore::getDelegate()->startTutorialCompletedGame();
}

// Unlike playWithRealPlayersPressed(), it reports no completion, and passes true as the first flag
// of showMainScene().
void TutorialChatLayer::playTutorialAgainPressed() {
    closeBox();
    AppCore::getDelegate()->showMainScene(true, false);
}

void TutorialChatLayer::playWithRealPlayersPressed() {
    closeBox();
    AppCore::getDelegate()->tutorialCompleted(true);
    AppCore::getDelegate()->showMainScene(false, false);
}

void TutorialChatLayer::backButton(Node*) {
    closeBox();
}

void TutorialChatLayer::onKeyReleased(KeyEvent& event) {
    // Stops every key, not just Back, and does so before the box can close.
    event.stopPropagation();
    if (event.key == Key::Back)
        closeBox();
}
