// Looks for the way back to the lobby as a player would: with the back key and the controls in sight.
#pragma once

#include "Run.h"

namespace soak {

/// Ends in a logged-in lobby whose tiles answer a tap, or throws with what the screen shows. Quitting doesn't count as
/// a way out: if the back key asks for it, the search goes on.
void findWayOut(test::Game& game, Dice& dice);

} // namespace soak
