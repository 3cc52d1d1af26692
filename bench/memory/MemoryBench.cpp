// Whether resident memory is flat over a long sitting. The local server shares the process, and counts too.
#include "player/Regular.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int kGames = 200;
constexpr int kWarmUpGames = 10;
/// Drawing every frame would take hours. The first games draw more often, or the caches of pictures, which a player
/// fills within a few games, would still be filling long after them.
constexpr int kFramesPerEarlyDrawing = 7;
constexpr int kFramesPerDrawing = 101;

double residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void wholeGames(benchmark::State& state) {
    test::Game game;
    int played = 0;
    game.afterFrame = [&, settle = game.afterFrame, frame = 0]() mutable {
        settle();
        if (++frame % (played < kWarmUpGames ? kFramesPerEarlyDrawing : kFramesPerDrawing) == 0)
            game.draw();
    };

    test::Regular regular(game);
    for (auto _ : state) {
        regular.playNextGame();
        if (++played == kWarmUpGames)
            state.counters["resident_mb_after_10"] = residentMegabytes();
        if (played == kGames / 2)
            state.counters["resident_mb_halfway"] = residentMegabytes();
    }
    state.counters["resident_mb_at_end"] = residentMegabytes();
}

BENCHMARK(wholeGames)->Iterations(kGames)->Unit(benchmark::kMillisecond);

} // namespace
