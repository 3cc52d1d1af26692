// Plays at the table as a person would, by looking at the screen and touching it. The server suggests the moves.
#pragma once

#include "game/Game.h"
#include "player/SeenTable.h"

namespace test {

enum class Gesture { Drag, Taps };

/// Throws std::runtime_error, with what the screen shows, when the table doesn't do what a player would expect.
class TablePlayer {
public:
    explicit TablePlayer(Game& game) : _game(game) {}

    // Looking.

    /// Null unless a table is on display.
    GamePlayLayer* layer() const { return _game.app().getGamePlayLayer(); }
    server::TableView table() const;
    SeenTable seen() const { return SeenTable::onScreen(*layer()); }
    /// What the screen should show.
    SeenTable truth() const;
    /// Nothing moves or waits to be shown, and no move is half built or unanswered.
    bool isAtRest() const;
    /// The server and the screen both say so.
    bool isMyTurn() const;
    bool showsResult() const;

    /// Where a finger would go. A pile is named by its cards.
    engine::Vec2 pointOfCard(int card) const;
    engine::Vec2 pointOfPile(server::Cards cards) const;
    engine::Vec2 pointOfEarnedPile() const;
    engine::Vec2 pointOfBareFloor() const;

    // Waiting. Meanwhile the screen is compared with the server, once after every move.

    /// For long runs: from now on frames are few, and fewer still while the player only waits.
    void hurry();
    /// Taps a tile of the lobby, and waits for the table.
    void sitDown(bool baazi, int players);
    /// False when a result came first.
    bool waitForTurn();
    void waitUntil(const std::function<bool()>& done, const std::string& what, double seconds = 120);

    // Playing.

    /// With a card of that value; 0 asks for a redeal.
    void bid(int value);
    /// Makes the steps, but doesn't finish the move. Taps can only carry the growing pile on: see inTapOrder().
    void build(const server::Play& play, Gesture gesture);
    /// Builds it and presses Done, or takes the pile. Doesn't look at what comes of it.
    void attempt(const server::Play& play, Gesture gesture);
    /// The same, and the server must accept it.
    void play(const server::Play& play, Gesture gesture);
    void pressDone();
    void pressCancel();
    /// One bid or move, of `choose`'s choice.
    void takeTurn(Gesture gesture);
    /// Every turn up to the next result screen, by drags and taps in turn.
    void playToResult();

    /// The same move, but with the pile that holds the played card put onto each of the others.
    static server::Play inTapOrder(server::Play play);

    /// Picks one of the legal moves, which come best first. Without it, the first is played.
    std::function<server::Play(const std::vector<server::Play>&)> choose;
    /// How often the screen has been found equal to the server after a move.
    int movesCompared = 0;

private:
    [[noreturn]] void fail(const std::string& problem) const;
    void watch();
    void carry(engine::Vec2 from, engine::Vec2 to, Gesture gesture, bool isHeld);

    Game& _game;
    std::optional<base::Clock::Duration> _waitingStep;
    int _turnsTaken = 0;
    /// The round and the move that were last compared.
    std::pair<int, int> _compared;
    engine::Weak<engine::Node> _watched;
    base::Clock::Duration _watchedSince{};
};

} // namespace test
