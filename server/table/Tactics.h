// How computer players bid and move. They see what a person in the seat would, and remember what has been captured.
#pragma once

#include "server/table/Deal.h"

namespace server {

/// 0 when the hand calls for a redeal.
int chooseBid(const Cards& hand);

/// Up to `count` legal moves, best first. There is always one while the seat holds a card.
std::vector<Play> bestMoves(const Deal& deal, int seat, std::size_t count);

} // namespace server
