// Whole games in every mode, one after another. Leaks are the sanitizer's to find, as the process ends.
#include "Run.h"
#include "player/Regular.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

TEST(WholeGames, StayInStepWithTheServer) {
    const std::uint64_t seed = announceSeed();
    Dice dice(seed);
    test::Game game({.frameSize = optionsFor(seed).frameSize, .seed = seed});
    if (startsSocially(seed))
        game.loginSocially();

    const int games = runLength(2, test::Regular::kGamesInCycle);
    test::Regular regular(game, static_cast<int>(seed - 1) * games);
    // Always playing the best move would leave the rarer kinds of move untried.
    regular.player.choose = [&](const std::vector<server::Play>& legal) {
        return dice.oneIn(2) ? legal.front() : dice.pick(legal);
    };

    Tally modes;
    for (int played = 0; played < games; ++played) {
        const std::string mode = regular.playNextGame().name();
        trace("played " + mode);
        ++modes[mode];
    }
    regular.returnToLobby();

    report("Games", modes);
    report("Played", {{"deals", regular.dealsPlayed},
                      {"play-again", regular.gamesPlayedAgain},
                      {"moves-compared", regular.player.movesCompared}});
}

} // namespace
} // namespace soak
