// Random taps, drags, back keys and background switches, all over the game.
#include "Monkey.h"
#include "Sandbox.h"
#include "WayOut.h"
#include "server/Demo.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

constexpr int kMeanInputsPerWayOut = 120;
constexpr int kLooksPerPainting = 200;

TEST(RandomInput, NeverCrashesOrTraps) {
    const std::uint64_t seed = announceSeed();
    const Sandbox sandbox;
    Dice dice(seed);
    test::Game game(optionsFor(seed));
    if (startsSocially(seed))
        game.loginSocially();

    Monkey monkey(game, dice, kLooksPerPainting);
    int waysOut = 0;
    for (int left = runLength(250, 2500); left > 0; --left) {
        monkey.act();
        if (left > 1 && !dice.oneIn(kMeanInputsPerWayOut))
            continue;
        findWayOut(game, dice);
        ++waysOut;
        // Leaving tables is dear. Now and then the player stays too poor for one.
        game.hooks().setChips(game.me(), dice.oneIn(6) ? 10 : 10 * server::demo::kStartingChips);
        game.hooks().clearTraffic();
        monkey.relaunchIfQuit();
    }

    report("Inputs", monkey.inputs());
    report("Screens", monkey.screens());
    report("Found", {{"ways-out", waysOut}});
}

} // namespace
} // namespace soak
