// The tutorial table's life on screen, and the dialog that ends it early.
#include "tutorial/VexloTutorialLayer.h"

#include "screens/prompts/PromptParts.h"
#include "table/TableServices.h"
#include "tutorial/TutorialStyle.h"

using namespace engine;
using namespace tableServices;
using namespace tutorialStyle;

namespace {

constexpr int kExitDialogZ = 1500;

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

    Node* panel = _exitDialog->add(NineSlice::create(prompt::kDarkPanel, _visibleSize.scaled(0.9f, 0.25f)),
                                   {.at = _visibleSize.center()});
    prompt::addQuestion(
        panel, "Do you really want to exit tutorial?", [this] { okButtonPressed(); },
        [this] { cancelButtonPressed(); });
}

void VexloTutorialLayer::okButtonPressed() {
    core().tutorialCompleted(false);
    core().leaveTutorialTable();
}

void VexloTutorialLayer::cancelButtonPressed() {
    if (Node* dialog = std::exchange(_exitDialog, nullptr))
        dialog->removeFromParent();
}
