// Uses the game at random: mostly on real controls, sometimes anywhere, and at any pace.
#pragma once

#include "Run.h"
#include "Targets.h"

#include <typeindex>

namespace soak {

class Monkey {
public:
    /// Every frame that it looks at is recorded, but only about one in `looksPerPainting` is painted.
    Monkey(test::Game& game, Dice& dice, int looksPerPainting)
        : _game(game), _dice(dice), _looksPerPainting(looksPerPainting) {}

    /// One tap, drag, back key or background switch, and the pause after it. A game that has quit is launched again.
    void act();
    /// Lets time pass in long frames, and makes the bids and moves that fall due, as far as the screen lets it.
    void playAlong(double seconds);
    /// Launches the game again if it has quit.
    void relaunchIfQuit();

    /// The inputs by kind.
    const Tally& inputs() const { return _inputs; }
    /// For each screen, layer and dialog, how often it was found on display.
    const Tally& screens() const { return _screens; }

private:
    void tap();
    void drag();
    void pressBack();
    void switchToBackground();
    void typeIfAsked();
    void pause();
    void waitForTurn();
    void takeTurnIfDue();
    void look();
    void note(const std::string& input, const std::string& detail = {});
    engine::Vec2 aim();

    test::Game& _game;
    Dice& _dice;
    int _looksPerPainting;
    Tally _inputs;
    Tally _screens;
    /// Empty for a type that is no screen.
    std::map<std::type_index, std::string> _screenNames;
};

/// Runs in frames of a quarter second, which costs a fraction of the real pace.
void hurry(test::Game& game, double seconds);

} // namespace soak
