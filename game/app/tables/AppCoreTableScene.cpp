#include "app/AppInternals.h"

#include "app/ScreenEvents.h"
#include "base/Clock.h"
#include "base/MainQueue.h"
#include "mirror/VexloGameData.h"
#include "sdk/device/GameHelper.h"
#include "table/TablePictures.h"
#include "table/VexloGameScene.h"
#include "table/layer/GamePlayLayer.h"
#include "ui/LayerManger.h"
#include "ui/kit/SceneManager.h"

using namespace app;

namespace {

/// The longest that a table waits for its pictures. Past that, it shows with what it has.
constexpr std::chrono::seconds kMostPicturesWait{1};

/// Whether a rebuilt table shows the last result again.
bool isResultStillDue(const VexloGameData& game) {
    if (game.gameState != VexloGameState::GameOver || !game.lastResult)
        return false;
    const VexloGameResultStruct& result = *game.lastResult;
    const bool endsGame = result.winner != VexloGameResultStruct::kNoWinner || result.tied;
    return AppCore::GetUTCTimeIntervalSinceCurrent(result.end) > 0 || (endsGame && !game.isPrivate);
}

} // namespace

void AppCore::showVexloTable(VexloGameData*, const std::string& reason) {
    VexloGameData* game = getCurrentGame();
    if (!game)
        return;
    if (game->gameState == VexloGameState::LeftTable)
        return leaveForLobby();

    const bool fromAnotherScreen = !runningScene<VexloGameScene>();
    removePreviousGameScene();
    _state->tables.tableSceneReady = true;
    StartGameScene(game, fromAnotherScreen);
    onceShown(kTableShownEvent, [this, reason] { onTableShown(reason); });
}

void AppCore::onTableShown(const std::string& reason) {
    const VexloGameData* game = getCurrentGame();
    const bool shareFailed = std::exchange(_state->sharing.shareFailed, false);
    if (runningScene<VexloGameScene>() && !reason.empty()) {
        showMessageAtScene(reason);
    } else if (game && game->isPrivate && shareFailed) {
        constexpr const char* kText = "Whatsapp is not installed.";
        removeMessageDialog();
        logDebug(kText);
        showTimedError(kText, kBriefSeconds);
    }

    if (game && isResultStillDue(*game))
        updateUIOnNetworkEvent({VexloAnimationEvent::GameResult, *game->lastResult});
    if (getCurrentGame() && !getCurrentGame()->active)
        LayerManger::getInstance()->showIamBackLayer();
    if (!device().IsNetworkAvailable())
        showDialog(kNoNetworkText);
}

void AppCore::leaveForLobby() {
    showLobbyThen([this] {
        removeAllGameData();
        processDeepLinkURL();
    });
}

void AppCore::syncVexloTable(const std::string& reason) {
    VexloGameData* game = getCurrentGame();
    if (!game || IsApplicationRunningInBackground())
        return;
    _state->tables.tableSceneReady = false;
    if (game->isSortButtonTapped())
        game->sorttMyCard();
    // Not at once: the caller may be the mirror, in the middle of an event.
    base::MainQueue::post([this, reason] {
        if (_state->tables.gameScene)
            showVexloTable(getCurrentGame(), reason);
    });
}

void AppCore::scheduleSyncTable(float) {
    engine::scheduler().unschedule(this, "scheduleSyncTable");
    syncVexloTable("");
}

void AppCore::reSyncGame(float) {
    if (CallBackHandler* handler = _state->screens.settingsHandler)
        handler->onResyncRequested();
}

void AppCore::StartGameScene(VexloGameData* game, bool fromAnotherScreen) {
    // A lobby that was still to be shown never will be, and what waits for it must not greet the next one.
    engine::events().removeAll(kLobbyShownEvent);
    VexloGameScene* scene = VexloGameScene::initWithGame(game);
    _state->tables.gameScene = scene;
    // A table that comes before the lobby has prepared what it draws, when the player taps a tile as soon as the lobby
    // shows or a table comes at launch, is made at once and gets its events, but runs only once its pictures are ready.
    // Till then the screen that asked for it stays, with its dialog: a few frames. A table that replaces a table shows
    // at once, whatever it meets.
    tablePictures::hurry();
    if (!fromAnotherScreen || tablePictures::ready())
        return void(SceneManager::getInstance()->addScene(scene));
    const base::Clock::Duration end = base::Clock::monotonic() + kMostPicturesWait;
    const engine::Ref<VexloGameScene> waiting = scene;
    engine::scheduler().schedule(this, kTablePicturesTick, 0, [this, waiting, end] {
        if (!tablePictures::ready() && base::Clock::monotonic() < end)
            return;
        engine::scheduler().unschedule(this, kTablePicturesTick);
        if (_state->tables.gameScene == waiting.get())
            SceneManager::getInstance()->addScene(waiting);
    });
}

void AppCore::removePreviousGameScene() {
    auto* running = runningScene<VexloGameScene>();
    if (std::exchange(_state->tables.gameScene, nullptr) && running) {
        running->removeLayerAndData();
        SceneManager* scenes = SceneManager::getInstance();
        scenes->removeScene(scenes->getCurrentSceneLevel());
    }
}

void AppCore::updateUIOnNetworkEvent(VexloAnimation item) {
    // Also to a scene that is about to run: its twin is already made, and would lack the event for good.
    VexloGameScene* scene = _state->tables.gameScene;
    if (scene && _state->tables.tableSceneReady)
        scene->updateUIOnNetworkEvent(std::move(item));
}

GamePlayLayer* AppCore::getGamePlayLayer() const {
    auto* scene = runningScene<VexloGameScene>();
    return scene ? scene->getGamePlayLayer() : nullptr;
}

void AppCore::createAndShowResult(const VexloGameResultStruct& result) {
    if (auto* scene = runningScene<VexloGameScene>())
        scene->createAndShowResult(result);
}

void AppCore::hideMoveButtons() {
    if (auto* scene = runningScene<VexloGameScene>())
        scene->hideMoveButtons();
}

std::string AppCore::getPlayerName(const std::string& id) const {
    GamePlayLayer* table = getGamePlayLayer();
    const PlayerInfo* seat = table ? table->getPlayerInfo(id) : nullptr;
    return seat ? seat->name : " ";
}

int AppCore::calculateAvtarSize() {
    constexpr int kSmall = 64, kMedium = 128, kLarge = 256;
    const int layout = GameHelper::getDeviceLayoutSizeType();
    if (device().getNetworkType() == "2G")
        return kSmall;
    if (layout == 3 || layout == 4)
        return kLarge;
    return layout == 2 ? kMedium : kSmall;
}
