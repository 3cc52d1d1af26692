// How long the table screen needs for what it is told, so that nobody's turn runs while he has to watch.
#pragma once

#include "server/table/Play.h"

#include <chrono>

namespace server::pace {

using Time = std::chrono::milliseconds;

/// A snapshot makes the client build a new scene, which gets this long to settle.
constexpr Time kSceneChange{1000};
/// From the last snapshot of a full table to the pot.
constexpr Time kSeating{2500};
/// At a table of four, the teams are introduced first.
constexpr Time kTeamBanner{6000};
constexpr Time kPot{3300};
/// One player's cards.
constexpr Time kHand{1000};
/// The bid's notice, and the floor turning up.
constexpr Time kFloor{2000};

constexpr Time kStep{2000};
constexpr Time kCapture{1000};
constexpr Time kZirn{2000};
/// The screen looks at its queue this often.
constexpr Time kTick{500};

constexpr Time kRoundResult{12'000};
constexpr Time kGameResult{15'000};
/// The result screen closes on the first whole second after its time.
constexpr Time kResultClosing{2000};

constexpr Time kQuickestThought{600};
constexpr Time kSlowestThought{1800};
/// What a player who is away gets in place of a whole turn.
constexpr Time kAwayTurn{3000};
/// For a move that was sent as the ring ran out.
constexpr Time kTurnGrace{1000};
/// The host of a private table may be in another app, sending out the code.
constexpr Time kSeatKeptOffline = std::chrono::minutes(5);

/// A player's own move isn't replayed to him, but for the flight of what it captures.
inline Time toShow(const Play& play, bool clearsFloor, bool replayed) {
    return kTick + (replayed ? kStep * std::ssize(play.steps) : Time()) + (play.earned ? kCapture : Time()) +
           (clearsFloor ? kZirn : Time());
}

} // namespace server::pace
