/*
 * Assembles the lobby when it enters the screen and holds the small helpers that its other parts
 * share. Everything hangs below one background node, or on the layer itself, so the background is
 * built first and the rest in a fixed order. Once the controls exist an event releases the updates
 * that came too early, and then the network is checked. Decoding of the table's pictures is spread
 * over the time after that.
 */
#include "screens/lobby/MainScene.h"

#include "app/ScreenEvents.h"
#include "screens/lobby/LobbyParts.h"
#include "table/GameSoundManager.h"
#include "table/TablePictures.h"

using namespace engine;
using namespace lobby;

namespace {
constexpr float kOfflineReportDelay = 0.01f;
/// Once the lobby's own pictures are drawn, a table's are handed to a thread that decodes them, one a frame or so; each
/// step collects what that thread has finished, at a time of the lobby's own choosing.
constexpr float kTablePicturesDelay = 0.5f;
constexpr float kTablePicturesStep = 0.02f;
} // namespace

Scene* MainScene::createScene(bool showTutorialMode, bool fromStartup) {
    return Scene::create(make<MainScene>(showTutorialMode, fromStartup));
}

MainScene::MainScene(bool showTutorialMode, bool fromStartup)
    : _showTutorialMode(showTutorialMode), _fromStartup(fromStartup), _visibleSize(visibleSize()) {}

MainScene::~MainScene() {
    // The null test covers a lobby that is destroyed when there is no app delegate any more.
    if (AppCore* app = AppCore::getDelegate())
        app->removeAllLayerPtrs();
}

// The order matters. The create calls attach to _background, and createGiftButton() looks for the
// settings button, which createFooter() makes in its last step.
void MainScene::onEnter() {
    addBackKeyListener([this] { backButton(nullptr); });

    createBackground();
    createRateUs();
    createTutorailButton();
    createItems();
    createButtonView();
    houseSelections();
    createFooter();
    createGiftButton();

    // updateName() and updateMoney() put themselves off until this event if their labels don't
    // exist yet, so it must follow createFooter().
    events().dispatch(kLobbyShownEvent, this);
    core().showAdminMessagesHeldForLobby();
    if (_showTutorialMode)
        createTutorialMode();
    checkNetwork();
    // Each picture gets its own moment: number 0 after 0.5 seconds, number 10 after 0.7.
    for (std::size_t picture = 0; picture < tablePictures::count(); ++picture)
        runAfter(kTablePicturesDelay + kTablePicturesStep * static_cast<float>(picture),
                 [picture] { tablePictures::prepare(picture); });
}

void MainScene::checkNetwork() {
    // Only a lobby from startup reports the state of the network to the core. The dialog further
    // down appears in either case when there is no network.
    if (_fromStartup) {
        if (isOnline())
            core().OnNetworkConnectivityChanged(true);
        else
            runAfter(kOfflineReportDelay, [] { core().OnNetworkConnectivityChanged(false); });
    }
    if (!isOnline())
        core().showDialog(kNoNetworkText);
}

void MainScene::backButton(Node*) {
    mainLoop().quit();
}

void MainScene::createBackground() {
    _background = add(NineSlice::create("vexlo_mainscreen_bg.png", _visibleSize), {.at = _visibleSize.center()});
    _background->add(NineSlice::create("vexlo_mainscreen_glowbg.png", {_visibleSize.width, 0.85f * _visibleSize.width}),
                     {.at = _background->getCenter()});
}

float MainScene::createItems() {
    auto* title = _background->add(NineSlice::create("vexlo_mainscreen_title.png"));
    title->scaleToHeight(kTitleHeight * _visibleSize.height);
    // The centre lies 0.55 of the drawn height under the safe top, which leaves a gap of 0.05
    // above the title. The box height is used because the title has just been scaled.
    title->setPosition({_visibleSize.width / 2, _visibleSize.height - 0.55f * title->getBoxHeight() - safeMargin()});
    return title->getBoundingBox().minY();
}

void MainScene::playClick() {
    GameSoundManager::getInstance()->playButtonClickEffect();
}

float MainScene::safeMargin() {
    return core().getMaxSafeAreaFromTopAndBelow();
}

// Covers what was added to _background. The social login and the free chips button are added to
// the layer itself and are found with its own getChildByTag().
Node* MainScene::backgroundChild(Tag tag) const {
    return _background ? _background->getChildByTag(tag) : nullptr;
}
