// A player who plays one whole game after another, through the lobby and the result screen.
#pragma once

#include "player/TablePlayer.h"

namespace test {

struct GameMode {
    int players = 2;
    bool baazi = false;
    bool twoHouses = false;

    std::string name() const;
};

/// Throws std::runtime_error when a game stalls, or when the client and the server disagree.
class Regular {
public:
    /// The games of a cycle cover the eight modes, and two of them are begun with PLAY AGAIN.
    static constexpr int kGamesInCycle = 10;

    /// Starts in the lobby, at that game of the cycle.
    explicit Regular(Game& game, int firstGame = 0);

    /// From the lobby or the last game's result, to this game's result.
    GameMode playNextGame();
    void returnToLobby();

    TablePlayer player;
    int dealsPlayed = 0;
    int gamesPlayedAgain = 0;

private:
    void sitDown(const GameMode& mode, bool again);
    void playDeals();

    Game& _game;
    int _nextGame;
};

} // namespace test
