/*
 * Sets up the practice game and keeps two separate facts about it: whether tutorial mode is on, in
 * the shared table state, and whether the tutorial was completed, in the stored defaults.
 * startTutorialScene builds a two-player game from the local player's record and hands it to a new
 * scene. It doesn't touch the mode flag, so setTutorialMode has to be called separately.
 */
#include "app/AppInternals.h"

#include "mirror/VexloGameData.h"
#include "protocol/services/RewardTasks.h"
#include "screens/lobby/MainScene.h"
#include "tutorial/VexloTutorialScene.h"
#include "ui/kit/SceneManager.h"

using namespace app;

namespace {

constexpr const char* kCompletedKey = "TUTORIALCOMPLETED";

// Takes the record by value, so writing the index leaves the caller's record alone. Team and
// player share that index.
VexloTeam teamOfOne(int index, PlayerInfo player) {
    player.index = index;
    VexloTeam team;
    team.index = index;
    team.players.push_back(std::move(player));
    return team;
}

} // namespace

void AppCore::startTutorialScene() {
    // The mirror never becomes the current one, so nothing that is played here reaches the server.
    StartNewStruct start;
    start.num_players = 2;
    VexloGameData* game = StartNewGameWithGameInfo(&start);

    // Starts as a copy of the local player's record: whatever isn't overwritten here or in
    // teamOfOne is the same for both players.
    PlayerInfo opponent = *getMyPlayerInfo();
    opponent.name = "Bot";
    opponent.player = base::Settings::text("players.tutorial");
    TableInfo table;
    table.teams = {teamOfOne(1, *getMyPlayerInfo()), teamOfOne(2, opponent)};
    rearrangeTeam(table);

    game->setTableInfo(table);
    game->setGameState(VexloGameState::WaitingForPlayers);
    game->potInfo.bootvalue = "250";
    // Twice the boot value, once for each player: 2 x 250 = 500. Both are separate texts, so
    // change them together.
    game->potInfo.potmoney = "500";
    SceneManager::getInstance()->addScene(VexloTutorialScene::initWithGame(game));
}

void AppCore::leaveTutorialTable() {
    showLobbyThen({});
}

VexloTutorialLayer* AppCore::getTutorialLayer() const {
    auto* scene = runningScene<VexloTutorialScene>();
    return scene ? scene->getGamePlayLayer() : nullptr;
}

void AppCore::setTutorialMode(bool tutorial) {
    _state->tables.tutorialMode = tutorial;
}

bool AppCore::isTutorial() const {
    return _state->tables.tutorialMode;
}

bool AppCore::isTutorialCompeted() {
    return defaults().getBoolForKey(kCompletedKey);
}

void AppCore::tutorialCompleted(bool tellServer) {
    // Stored and flushed before the server is told, so the local mark doesn't depend on how the
    // request ends.
    defaults().setBoolForKey(kCompletedKey, true);
    defaults().flush();
    if (tellServer)
        sendTutorialCompleted();
}

void AppCore::sendTutorialCompleted() {
    sendRequest(buzz::Request(&VexloJabber::TutorialCompletedTask::sendCompleted, gameService()).Then());
}

void AppCore::startTutorialCompletedGame() {
    // Does nothing unless the lobby is the screen on display.
    if (auto* lobby = screenOnDisplay<MainScene>())
        lobby->startTutorialCompletedGame();
}
