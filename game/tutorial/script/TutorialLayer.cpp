// The tutorial table's life on screen, and the dialog that ends it early.
#include "tutorial/VexloTutorialLayer.h"

#include "table/TableServices.h"
#include "tutorial/TutorialStyle.h"

using namespace engine;
using namespace tableServices;
using namespace tutorialStyle;

namespace {

constexpr int kExitDialogZ = 1500;
constexpr Color kButtonTitleColor{105, 73, 3};

Button* makeExitButton(const char* title, Callback pressed) {
    auto* button = Button::create("vexlo_yellow_btn.png", std::move(pressed));
    button->setSliced(true);
    button->setTitle(title, font::kBold, kBodySize, kButtonTitleColor);
    return button;
}

} // namespace

VexloTutorialLayer* VexloTutorialLayer::initWithGame(VexloGameUiData* twin) {
    return make<VexloTutorialLayer>(twin);
}

VexloTutorialLayer::VexloTutorialLayer(VexloGameUiData* twin) : GamePlayLayer(twin) {
    core().setTutorialMode(true);
    // No server has given this table its points, and the plates would be blank.
    _twin->setMyEarnedPoints("0");
    _twin->setOtherEarnedPoints("0");
}

void VexloTutorialLayer::onEnter() {
    GamePlayLayer::onEnter(); // Its key listener calls our onKeyReleased().
    showAboutZirnInformation();
    setTransparentLayer();
}

void VexloTutorialLayer::onKeyReleased(KeyEvent& event) {
    event.stopPropagation();
    if (event.key != Key::Back)
        return;
    if (_exitDialog)
        cancelButtonPressed();
    else
        createExitLayer();
}

void VexloTutorialLayer::createExitLayer() {
    cancelButtonPressed();
    // In the scene, to lie over the step box too.
    _exitDialog = scenes().getRunningScene()->add(ColorLayer::create(kBackdropColor), {.z = kExitDialogZ});
    swallowAllTouches(_exitDialog);

    Node* panel =
        _exitDialog->add(NineSlice::create("vexlo_moneyupdatepopup_lose.png", _visibleSize.scaled(0.9f, 0.25f)),
                         {.at = _visibleSize.center()});
    const TextStyle style{.font = font::kBold,
                          .size = kBodySize,
                          .width = 0.9f * panel->getWidth(),
                          .align = Align::Center,
                          .valign = VAlign::Center};
    panel->add(Label::create("Do you really want to exit tutorial?", style),
               {.at = panel->pointAt(0.5f, 0.85f), .anchor = anchor::kTop});

    Button* ok = makeExitButton("OK", [this] { okButtonPressed(); });
    Button* cancel = makeExitButton("CANCEL", [this] { cancelButtonPressed(); });
    panel->add(ok, {.at = ok->pointAt(0.8f, 1)});
    panel->add(cancel, {.at = panel->pointAt(1, 0) + cancel->pointAt(-0.8f, 1)});
}

void VexloTutorialLayer::okButtonPressed() {
    core().tutorialCompleted(false);
    core().leaveTutorialTable();
}

void VexloTutorialLayer::cancelButtonPressed() {
    if (Node* dialog = std::exchange(_exitDialog, nullptr))
        dialog->removeFromParent();
}
