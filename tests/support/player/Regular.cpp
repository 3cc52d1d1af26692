/*
 * Plays complete games in a fixed rotation of modes and checks each against the server.
 * playNextGame() derives the mode from the game's number, gets to a table through the lobby or
 * PLAY AGAIN, plays deals until the server has no table for the player, then checks the traffic
 * and the chips. A failed check throws with a description of the stage.
 */
#include "player/Regular.h"

#include "server/Demo.h"

namespace test {
namespace {

constexpr int kModes = 8;
constexpr int kGamesPerPlayAgain = 5;
constexpr double kResultEntrySeconds = 1;

bool isPlayedAgain(int game) {
    return game % kGamesPerPlayAgain == 1;
}

GameMode modeOf(int game) {
    // Counts the replayed games up to this one, since each repeats the mode before it. Games 0 and
    // 1 both give mode 0, game 5 gives 5 - 1 = 4, and game 6 gives 6 - 2 = 4 again. In the next
    // cycle, games 10 and 11 give mode 1.
    const int playedAgain = (game + kGamesPerPlayAgain - 1) / kGamesPerPlayAgain;
    // Over the cycles, PLAY AGAIN comes to every mode.
    const int mode = (game - playedAgain + game / Regular::kGamesInCycle) % kModes;
    return {.players = mode & 1 ? 4 : 2, .baazi = (mode & 2) != 0, .twoHouses = (mode & 4) != 0};
}

void require(bool holds, const std::string& problem) {
    if (!holds)
        throw std::runtime_error(problem + "\n" + Stage::describe());
}

} // namespace

std::string GameMode::name() const {
    return fmt::format("{}-{}-{}", players, baazi ? "baazi" : "normal", twoHouses ? "two-houses" : "many-houses");
}

Regular::Regular(Game& game, int firstGame) : player(game), _game(game), _nextGame(firstGame) {
    player.hurry();
}

GameMode Regular::playNextGame() {
    const int game = _nextGame++;
    const GameMode mode = modeOf(game);
    _game.hooks().setChips(_game.me(), server::demo::kStartingChips);
    // Without a result screen, as in a run that starts at game 1, even a replayed game goes
    // through the lobby.
    sitDown(mode, isPlayedAgain(game) && player.showsResult());
    const server::TableView table = player.table();
    require(GameMode(std::ssize(table.seats), table.baazi, table.twoHouses).name() == mode.name(),
            "The table isn't " + mode.name() + ".");

    // Sitting down can itself send a sync, which the check after the deals would take for a lost
    // client.
    _game.hooks().clearTraffic();
    playDeals();
    // The client asks for its table again when a hash is wrong or a move is refused.
    require(_game.hooks().received("game:iq:activetable").empty() && _game.hooks().sent("zirn:iq:sync").empty(),
            "The client lost track of the game.");
    _game.run(kResultEntrySeconds);
    require(_game.app().getMyMoney() == _game.hooks().chips(_game.me()), "The chips differ from the server's.");
    _game.sounds.clear();
    return mode;
}

void Regular::returnToLobby() {
    if (!player.showsResult())
        return;
    _game.tapText("MAIN MENU");
    _game.waitForLobby();
}

void Regular::sitDown(const GameMode& mode, bool again) {
    if (again) {
        _game.tapText("PLAY AGAIN");
        // The old table stays on display until the new one's snapshot has come.
        player.waitUntil([this] { return !_game.hooks().sent("zirn:iq:sync").empty() && !player.showsResult(); },
                         "a new table");
        ++gamesPlayedAgain;
        return;
    }
    returnToLobby();
    _game.tapText(mode.twoHouses ? "FIX HOUSE (2)" : "MULTIPLE HOUSE");
    player.sitDown(mode.baazi, mode.players);
}

void Regular::playDeals() {
    for (;;) {
        player.playToResult();
        ++dealsPlayed;
        // A result with the table still there ends only a round, so another deal follows once it
        // closes.
        if (!_game.hooks().table(_game.me()))
            return;
        player.waitUntil([this] { return !player.showsResult(); }, "the round's result to close");
    }
}

} // namespace test
