/*
 * Sends the player's requests about tables and handles their answers. Requests to start or join a
 * table go out directly, while those made at a table pass through the current mirror's outgoing
 * queue and are dropped when there is no current game. Answers to moves, bids and redeals go back
 * to the mirror as events; the others act on the lobby, the dialogs or the mirror's state. A
 * successful start or join does not open the table by itself: that happens when its snapshot
 * arrives.
 */
#include "app/AppInternals.h"

#include "mirror/VexloGameData.h"
#include "protocol/table/BidTasks.h"
#include "protocol/table/DealTasks.h"
#include "protocol/table/JoinTasks.h"
#include "protocol/table/MoveTasks.h"
#include "protocol/table/SeatTasks.h"
#include "screens/lobby/MainScene.h"
#include "table/GameSoundManager.h"
#include "ui/LayerManger.h"

using namespace app;
using namespace VexloJabber;
using buzz::Request;

namespace {

constexpr const char* kGameName = "ZIRN";

/// For the mirror's outgoing queue, which sends it when no answer is awaited.
VexloGameData::Send whenItsTurn(std::function<void()> start) {
    // The request is complete at this point, arguments and answer handler included; only its
    // sending waits until the queue calls the returned function.
    return [start = std::move(start)] { sendRequest(start); };
}

// Shared by the requests that start a game, whether from the lobby or again at the same table.
auto onStartReply(AppCore* app) {
    return onReply(app, &AppCore::OnStartNewGameSuccess, &AppCore::OnStartNewGameError);
}

} // namespace

void AppCore::joinVexloGame(bool baazi, int players, bool twoHouse) {
    sendRequest(Request(&JoinVexloGameTask::joinGame, gameService(), players, getPlatform(), device().getAppVersion(),
                        baazi, twoHouse)
                    .Then(onStartReply(this)));
}

void AppCore::sendCreatePrivate(bool baazi, const std::string& chipsPerPoint, int players) {
    const MainScene* lobby = screenOnDisplay<MainScene>();
    // The choice of two houses lives in the lobby, so it counts as false when another screen is on
    // display.
    const bool twoHouse = lobby && lobby->getHouseSelection();
    sendRequest(Request(&CreatePrivateTableTask::createtable, gameService(), players, baazi, chipsPerPoint,
                        getPlatform(), device().getAppVersion(), twoHouse)
                    .Then(onStartReply(this)));
}

// A refusal takes this dialog down in OnJoinPrivateError; the success handler leaves it up.
void AppCore::joinCreatePrivate(const std::string& inviteCode) {
    showDialog("Joining.....");
    sendRequest(
        Request(&JoinPrivateTableTask::joinTable, gameService(), inviteCode, getPlatform(), device().getAppVersion())
            .Then(onReply(this, &AppCore::OnJoinPrivateSuccess, &AppCore::OnJoinPrivateError)));
}

void AppCore::startNewVexloGame(bool baazi) {
    sendRequest(Request(&StartNewGameTask::StartNewGame, gameService(), kGameName,
                        base::Settings::text("players.computer"), baazi)
                    .Then(onStartReply(this)));
}

void AppCore::PlayGameAgain(const std::string& tableId, bool baazi) {
    if (VexloGameData* game = getCurrentGame())
        game->PlayGameAgain(
            whenItsTurn(Request(&StartNewGameTask::PlayGameAgain, gameService(), kGameName, tableId, baazi)
                            .Then(onStartReply(this))));
}

// The bid names tableId but waits in the queue of the current mirror, so the two should be the
// same table.
void AppCore::MakeBid(const std::string& tableId, int bid) {
    if (VexloGameData* game = getCurrentGame())
        game->MakeBid(whenItsTurn(Request(&MakeBidTask::MakeBid, tableId, bid)
                                      .Then(onReply(this, &AppCore::OnMakeBidSuccess, &AppCore::OnMakeBidError))));
}

void AppCore::SendMove(const MoveInfo& move) {
    VexloGameData* game = getCurrentGame();
    if (!game)
        return;
    logError("HOUSE ERROR FIND :  SendMove send", kMoveLogTag);
    // The handler runs before the log line and takes over the reply, so the log can use only ok.
    const auto answered = [this](bool ok, std::unique_ptr<MoveInfo> reply) {
        onReply(this, &AppCore::OnSendMoveSuccess, &AppCore::OnSendMoveError)(ok, std::move(reply));
        logError(ok ? "HOUSE ERROR FIND :  SendMove success" : "HOUSE ERROR FIND : SendMove error", kMoveLogTag);
    };
    game->SendMove(whenItsTurn(Request(&SendMoveTask::SendMove, move.from, move).Then(answered)));
}

void AppCore::Redeal(const std::string& tableId) {
    if (VexloGameData* game = getCurrentGame())
        game->sendRedeal(
            whenItsTurn(Request(&RedealTask::Redeal, tableId).Then(onAccepted(this, &AppCore::onRedealSuccess))));
}

// With leave false nothing is sent.
void AppCore::LeaveTable(bool leave, const std::string& tableId) {
    VexloGameData* game = getCurrentGame();
    if (leave && game)
        game->sendLeave(
            whenItsTurn(Request(&LeaveTableTask::leave, tableId).Then([this](bool ok, auto) { onLeaveAnswered(ok); })));
}

void AppCore::onLeaveAnswered(bool accepted) {
    // Looked up again, since the mirror may have been replaced or removed while the answer was on
    // its way.
    VexloGameData* game = getCurrentGame();
    if (!accepted)
        removeDialog(); // The leave prompt's activity dialog would otherwise cover the table for good.
    else if (game && game->gameState > VexloGameState::RequestRefused)
        game->setGameState(VexloGameState::LeftTable); // The result of the deal is still to come.
    else if (game)
        leaveForLobby();
}

void AppCore::MakeActive() {
    if (VexloGameData* game = getCurrentGame())
        game->MakeActive(
            whenItsTurn(Request(&PlayerActiveTask::SendActive, game->gameId)
                            .Then(onReply(this, &AppCore::onMakeActiveSuccess, &AppCore::onMakeActiveError))));
}

void AppCore::OnStartNewGameSuccess(const StartNewStruct&) {
    if (MainScene* lobby = getMainScene())
        lobby->setCanProcessPlay(true);
}

// The mirrors go at once, the rest waits until the lobby is there. The error text is copied into
// the lambda because the reply may be gone by then.
void AppCore::OnStartNewGameError(const StartNewStruct& reply) {
    removeDialog();
    removeAllGameData();
    inLobby([this, text = reply.error] {
        // The kind of refusal is read from its wording: a text such as "Not enough chips" contains
        // "enough" and makes the button open the purchase layer. The search is case-sensitive, so
        // a server text must keep that word in lower case.
        const auto pressed = [this, lacksChips = text.find("enough") != std::string::npos](bool) {
            // Checked when the button is pressed, as the lobby may have been left since the popup
            // came up.
            if (lacksChips && getMainScene()) {
                GameSoundManager::getInstance()->playButtonClickEffect();
                LayerManger::getInstance()->showInAppLayer();
            }
            removePopupOneButton();
        };
        hideAnyOpenLayers(nullptr);
        showMessageDialogOneButton(POPUP_ONE_BUTTON, text, pressed, "");
        // Also in the background, or the tiles would stay dead.
        screenOnDisplay<MainScene>()->setCanProcessPlay(true);
    });
}

// With the old mirrors gone, the snapshot of the joined table finds none and creates a new one.
void AppCore::OnJoinPrivateSuccess(const BeganGameListenerStruct&) {
    removeAllGameData();
}

void AppCore::OnJoinPrivateError(const BeganGameListenerStruct& reply) {
    removeDialog();
    inLobby([this, text = reply.error] { showMessageAtScene(text); });
}

void AppCore::onMakeActiveSuccess(const BeganGameListenerStruct&) {
    // The mirror becomes active before the layer goes; otherwise onTableShown would put the layer
    // up again the next time the table is shown.
    if (VexloGameData* game = getCurrentGame())
        game->setActive(true);
    LayerManger::getInstance()->removeIamBackLayer();
    removeProgressDialogs();
}

// Leaves the mirror's active flag alone, so a table that is still inactive gets the layer back
// when it is next shown.
void AppCore::onMakeActiveError(const BeganGameListenerStruct& reply) {
    showAlert(reply.error);
    LayerManger::getInstance()->removeIamBackLayer();
    removeProgressDialogs();
}
