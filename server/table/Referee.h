// Decides whether a move is legal, and what it does to the floor.
#pragma once

#include "server/table/Play.h"

#include <string>

namespace server {

/// All that the rules need to know of a deal when a seat is to move.
struct Position {
    Cards hand;
    std::vector<Pile> floor;
    int seat = 1;
    int seatCount = 2;
    int bid = 0;
    bool firstMove = false;
    bool twoHouses = false;
};

struct Verdict {
    /// For the player to read. Empty when the move is legal; only then do the other fields count.
    std::string refusal;
    /// With the value and the state that the rules give the pile.
    Play play;
    int card = 0;
    std::vector<Pile> floor;
    Cards captured;
};

/// `play` may be anything that a client sent.
Verdict judge(const Position& position, const Play& play);

} // namespace server
