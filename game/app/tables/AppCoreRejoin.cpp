/*
 * Brings a player back to a table that is still being played. It asks the game service for an
 * active table, joins the one it names, and otherwise goes on to the deep link, by way of the
 * lobby if another screen is in the way. The isRejoining flag is raised with the question and
 * lowered on each path that ends without a table; after a successful join it stays up until the
 * table's snapshot arrives.
 */
#include "app/AppInternals.h"

#include "protocol/Addresses.h"
#include "protocol/table/ActiveTableTasks.h"
#include "screens/lobby/MainScene.h"
#include "table/VexloGameScene.h"
#include "table/layer/GamePlayLayer.h"

using namespace app;
using namespace talk_common;
using buzz::Request;

void AppCore::askForActiveTable(const std::string& reason) {
    logDebug(reason);
    _state->tables.isRejoining = true;
    showMessageDialog(POPUP_MESSAGE, reason);
    const auto answered = [this](bool ok, std::unique_ptr<ActiveGameCheckStruct> reply) {
        removeMessageDialog();
        // A good answer that names no table takes the error path too, with an empty error text.
        if (ok && !reply->table.empty())
            OnAskForActiveTableSuccess(reply->table.Str());
        else
            OnAskForActiveTableError(ok ? "" : reply->error);
    };
    sendRequest(Request(&CheckActiveGameTask::GetActiveTable, wire::gameService()).Then(answered));
}

void AppCore::OnAskForActiveTableSuccess(const std::string& tableJid) {
    // Without a running scene the table is not joined, and the player is treated as having none.
    if (runningScene() && !tableJid.empty())
        return joinActiveTable(tableJid, true);
    _state->tables.isRejoining = false;
    if (screenOnDisplay<GamePlayLayer>())
        showLobbyThen([this] { processDeepLinkURL(); });
    else
        processDeepLinkURL();
}

void AppCore::OnAskForActiveTableError(const std::string& error) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, kLogTag, "Ask for active table error : %s",
                                        error.c_str());
    _state->tables.isRejoining = false;
    // Drops the mirrors but leaves gameScene set, which the check below relies on.
    removeAllGameData();
    // In the background a table can be waiting for its first frame while the lobby is still on display.
    if (_state->tables.gameScene || (screenOnDisplay() && !screenOnDisplay<MainScene>()))
        showLobbyThen([this] { processDeepLinkURL(); });
    else
        processDeepLinkURL();
}

// With join false the same request goes out with "no" and without a dialog.
void AppCore::joinActiveTable(const std::string& tableJid, bool join) {
    if (join) {
        logDebug("Rejoining " + tableJid);
        showMessageDialog(POPUP_MESSAGE, "Joining active game");
    }
    const auto answered = [this](bool ok, std::unique_ptr<JoinActiveGameStruct> reply) {
        if (ok)
            OnJoinActiveTableSuccess(*reply);
        else
            OnJoinActiveTableError();
    };
    sendRequest(Request(&JoinActiveGameTask::JoinActiveTable, buzz::Jid(tableJid), join ? "yes" : "no").Then(answered));
}

// Leaves isRejoining set; OnTableInfoReceived lowers it.
void AppCore::OnJoinActiveTableSuccess(const JoinActiveGameStruct&) {
    processDeepLinkURL(); // The table itself follows as a snapshot.
}

void AppCore::OnJoinActiveTableError() {
    // No snapshot follows a refused join, so the flag has to be lowered here.
    _state->tables.isRejoining = false;
    removeMessageDialog();
    removeAllGameData();
    inLobby([this] {
        processDeepLinkURL();
        showTimedError("Error Joining Active Game", kNoticeSeconds);
    });
}
