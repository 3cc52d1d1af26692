/*
 * Takes what the server sends about a table and passes it to that table's mirror, the
 * VexloGameData that holds its state. A snapshot finds or creates the mirror, makes it current and
 * shows the table; later messages are looked up by their sender's address and queued on the
 * mirror. Adding a mirror removes the one before, so the list holds at most one and pointers to
 * the old one become invalid. Money updates also change the player's own record and the lobby.
 */
#include "app/AppInternals.h"

#include "base/Text.h"
#include "mirror/VexloGameData.h"
#include "screens/lobby/MainScene.h"
#include "table/VexloGameScene.h"
#include "ui/LayerManger.h"

using namespace app;
using Event = IncomingNetworkEventForGame;

namespace {

constexpr int kTeams = 2;

/// A message of a table that has no mirror is dropped.
template <class Record>
void queue(const AppCore& app, Event code, const Record& push) {
    if (VexloGameData* game = app.GetGameObjectWithGameId(push.from))
        game->addOnIncomingNetworkEvent({code, push});
}

/// An answer jumps the queue: the pushes that arrived meanwhile already assume it.
template <class Record>
void queueAnswer(const AppCore& app, Event code, const Record& answer) {
    if (VexloGameData* game = app.GetGameObjectWithGameId(answer.from))
        game->insertOnIncomingNetworkEvent({code, answer});
}

} // namespace

VexloGameData* AppCore::getCurrentGame() const {
    return _state->tables.currentGame;
}

// The state keeps ownership. The pointer is good only until the mirror is removed or another one
// is added.
VexloGameData* AppCore::GetGameObjectWithGameId(const std::string& tableId) const {
    for (const auto& game : _state->tables.gameObjects)
        if (game->gameId == tableId)
            return game.get();
    return nullptr;
}

VexloGameData* AppCore::StartNewGameWithGameInfo(const StartNewStruct* start) {
    if (!start)
        return nullptr;
    // A table has no address in the roster: its entry is a placeholder that no look-up finds.
    g_mainApp->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Unknown", "", "", "offline"));

    // The last argument is half the number of players: 4 give 2, 2 give 1.
    auto game =
        VexloGameData::initWithGameId(_state->tables.host, start->from, nullptr, kTeams, start->num_players / kTeams);
    game->isBaazi = start->baazi;
    game->inviteCode = start->invite_code;
    // Taken before the move, which leaves game empty; the mirror itself stays at the same address.
    VexloGameData* added = game.get();
    AddGameObject(std::move(game));
    return added;
}

// Also resets currentGame, so the caller has to make the new mirror current itself, as
// OnTableInfoReceived does.
void AppCore::AddGameObject(std::unique_ptr<VexloGameData> game) {
    removeAllGameData();
    _state->tables.gameObjects.push_back(std::move(game));
}

void AppCore::RemoveGameWithGameID(const std::string& tableId) {
    const VexloGameData* game = GetGameObjectWithGameId(tableId);
    // Reset before the erase below destroys the mirror it points at. With an unknown id game is
    // null, and no mirror is erased.
    if (game == getCurrentGame())
        _state->tables.currentGame = nullptr;
    std::erase_if(_state->tables.gameObjects, [game](const auto& owned) { return owned.get() == game; });
}

void AppCore::removeAllGameData() {
    _state->tables.currentGame = nullptr;
    _state->tables.gameObjects.clear();
}

// Applies only while the table waits for players; in other states the call changes nothing.
void AppCore::setGameStateOnGameData(VexloGameState state) {
    VexloGameData* game = getCurrentGame();
    if (game && game->gameState == VexloGameState::WaitingForPlayers)
        game->setGameState(state);
}

void AppCore::setMyMoveInfo(const MoveInfo& move) {
    if (VexloGameData* game = getCurrentGame())
        game->setMyMoveInfo(move);
}

void AppCore::setSortButtonTapped(bool sorted) {
    if (VexloGameData* game = getCurrentGame())
        game->setSortButtonTapped(sorted);
}

// A snapshot in which no team has a player means there is no table: dialogs and mirrors go, and no
// scene is shown. Otherwise a known table keeps its mirror, with whatever is queued there, and
// only gets the new table info and state.
void AppCore::OnTableInfoReceived(TableInfo table) {
    _state->tables.isRejoining = false;
    if (!isValidTableInfo(table)) {
        removeProgressDialogs();
        removePopupOneButton();
        removeAllGameData();
        return;
    }

    VexloGameData* game = GetGameObjectWithGameId(table.from);
    if (!game) {
        StartNewStruct start;
        start.from = table.from;
        start.num_players = table.maxplayers;
        start.baazi = table.baazi;
        game = StartNewGameWithGameInfo(&start);
        // Set only when the mirror is created; later snapshots of the same table do not touch
        // these two fields.
        game->maxPlayers = table.maxplayers;
        game->buyInAmount = table.buyin;
    }
    // Has to come before setTableInfo, so that the mirror receives the teams already in display
    // order.
    rearrangeTeam(table);
    // showVexloTable works on the current game and ignores its first argument, so this must be set
    // before that call.
    _state->tables.currentGame = game;
    game->setTableInfo(table);
    // Set before the table is shown, because showVexloTable goes to the lobby instead when the
    // state is LeftTable.
    game->setGameState(VexloGameData::GetGameStateFromString(table.tablestate));
    showVexloTable(game, "");
}

void AppCore::OnHandCardsReceived(const CardReceivedStruct& hand) {
    queue(*this, Event::HandCardsReceived, hand);
}

void AppCore::OnBidTurnReceived(const BidTurnListenerStruct& turn) {
    queue(*this, Event::BidTurnReceived, turn);
}

void AppCore::OnBidValReceived(const BidValStruct& bid) {
    queue(*this, Event::BidValueReceived, bid);
}

void AppCore::OnFloorCardsReceived(const FloorCardStruct& floor) {
    queue(*this, Event::FloorCardsReceived, floor);
}

void AppCore::OnPlayerTurnReceived(const PlayerTurnListenerStruct& turn) {
    queue(*this, Event::PlayerTurnReceived, turn);
}

void AppCore::OnCardsMoveReceived(const MoveInfo& move) {
    queue(*this, Event::CardsMoveReceived, move);
}

void AppCore::OnGameResultsReceived(VexloGameResultStruct result) {
    rearrangeGameResult(result);
    // The winner is matched by teamindex, which moves along with its team, so the rearrangement
    // does not disturb it. A tie marks no team here.
    for (ResultTeamInfo& team : result.teams)
        if (!result.tied && team.teamindex == result.winner)
            team.isWinner = true;
    queue(*this, Event::GameResultsReceived, result);
}

void AppCore::onSeatUpdate(const UpdateSeatStruct& seat) {
    queue(*this, Event::SeatUpdated, seat);
}

void AppCore::onKillUser(const PlayerTurnListenerStruct& removed) {
    queue(*this, Event::KillUser, removed);
}

// The counting and logging below also happen when the table has no mirror and the message itself
// is dropped.
void AppCore::onBootValReceived(const BootValStruct& pot) {
    queue(*this, Event::BootValueReceived, pot);
    FacebookHandler::getInstance()->logEvent("fb_mobile_spent_credits", "1",
                                             {{"fb_content_type", "chips"}, {"fb_content_id", "1"}});

    constexpr const char* kDealsKey = "GamePlayed";
    const int deals = defaults().getIntegerForKey(kDealsKey);
    defaults().setIntegerForKey(kDealsKey, deals + 1);
    // deals holds the count before this one, so 0 stands for the first deal and the event is not
    // logged for the second.
    if (deals == 0)
        logMarkettingEvent("First gameplay", {{"First gameplay", "Yes"}});
}

// Goes to the current game rather than to one looked up by address. The player's record is updated
// before the lobby is refreshed. The message layer needs a lobby, the showmessage flag and a text
// that is not empty.
void AppCore::onUpdateMoney(const UpdateMoneyStruct& update) {
    _state->player.myLevel = update.level;
    if (VexloGameData* game = getCurrentGame())
        game->addOnIncomingNetworkEvent({Event::MoneyUpdated, update});

    setMyMoney(update.money);
    PlayerInfo& me = _state->player.myPlayerInfo;
    // A level without a leading number keeps the one the player had.
    me.level = base::leadingNumber<int>(update.level).value_or(me.level);
    me.xplevel = update.xplevel;
    me.targetxp = update.targetxp;
    me.progressxp = update.progressxp;

    if (MainScene* lobby = getMainScene()) {
        lobby->updateMoney();
        if (update.showmessage && !update.message.empty())
            LayerManger::getInstance()->showMoneyUpdateLayer(update.message, true);
    }
}

void AppCore::onPlayerDeactive(const BeganGameListenerStruct& notice) {
    VexloGameData* game = getCurrentGame();
    if (!game || game->gameId != notice.from || !runningScene<VexloGameScene>())
        return;
    game->setActive(false);
    // In the background only the mirror is marked; onTableShown puts the layer up when the table
    // is next shown and the mirror is still inactive.
    if (!IsApplicationRunningInBackground())
        LayerManger::getInstance()->showIamBackLayer();
}

void AppCore::OnSendMoveSuccess(const MoveInfo& reply) {
    queueAnswer(*this, Event::SendMoveSuccess, reply);
}

void AppCore::OnSendMoveError(const MoveInfo& reply) {
    logError("HOUSE ERROR FIND :  SendMove error = " + reply.error, kMoveLogTag);
    queueAnswer(*this, Event::SendMoveError, reply);
}

void AppCore::OnMakeBidSuccess(const MakeBidStruct& reply) {
    queueAnswer(*this, Event::MakeBidSuccess, reply);
}

void AppCore::OnMakeBidError(const MakeBidStruct& reply) {
    queueAnswer(*this, Event::MakeBidError, reply);
}

// Appended behind the waiting events, unlike the answers to moves and bids, and sent without a
// record.
void AppCore::onRedealSuccess(const RedealValStruct& reply) {
    if (VexloGameData* game = GetGameObjectWithGameId(reply.from))
        game->addOnIncomingNetworkEvent(Event::RedealSuccess);
}
