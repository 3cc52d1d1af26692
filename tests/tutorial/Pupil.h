// A new player in the tutorial, who reads the boxes and touches what the finger points at.
#pragma once

#include "game/Game.h"
#include "tutorial/VexloTutorialLayer.h"

namespace test {

/// Throws std::runtime_error, with what the screen shows, when the tutorial doesn't go on as expected.
class Pupil {
public:
    /// Taps through from the lobby to the first box.
    explicit Pupil(Game& game);

    VexloTutorialLayer& layer() const { return *_game.app().getTutorialLayer(); }
    /// Such as "hand 2H AC | floor 12:5D+7D 7:7H | backs 11 | points 7* 0". A star marks an earned pile with cards.
    std::string table() const;

    /// Boxes are numbered from 1 in the order of the script, and the congratulations come after the last.
    static constexpr int kBoxes = 12;
    void waitForBox(int box);
    /// NEXT, and all the touches up to the following box.
    void goOnFrom(int box);
    void goBackFrom(int box);
    void goOn(int from, int to);

    /// Waits for the step, and returns the fingertip. It must lie on the target: a card of the hand ("QS"), the
    /// pile that holds a card ("on 5D"), or "Bid", "Done" or "pocket".
    engine::Vec2 waitForFinger(TouchState step, const std::string& target);

    /// Before each touch and button, taps everywhere else, which must change nothing.
    bool fidgets = false;
    /// Starts the names of the snapshots; without it, none are taken.
    std::string album;

private:
    [[noreturn]] void fail(const std::string& problem) const;
    void waitUntil(const std::function<bool()>& done, const std::string& what);
    engine::Node* nodeOf(const std::string& target) const;
    void touch(TouchState step, const std::string& target);
    void tapAllBut(const std::vector<engine::Node*>& spared);
    void look(const std::string& name);

    Game& _game;
    int _looks = 0;
};

} // namespace test
