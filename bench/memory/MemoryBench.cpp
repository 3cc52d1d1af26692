// Whether the heap stays flat over a long sitting. The local server shares the process, and counts too.
#include "engine/graphics/BitmapCache.h"
#include "engine/host/Offscreen.h"
#include "engine/host/View.h"
#include "player/Regular.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <optional>

namespace {

constexpr int kGames = 200;
/// The heap grows until about the twentieth game. The fortieth is of the same mode as the last, and at the same place
/// in the cycle of games, so that both lobbies come after the same kind of table.
constexpr int kFirstMeasuredGame = 40;
static_assert(kFirstMeasuredGame % test::Regular::kGamesInCycle == kGames % test::Regular::kGamesInCycle);
constexpr int kWarmUpGames = 10;
/// Drawing every frame would take hours. The first games draw more often, or the caches of pictures, which a player
/// fills within a few games, would still be filling long after them.
constexpr int kFramesPerEarlyDrawing = 7;
constexpr int kFramesPerDrawing = 101;
constexpr double kSettlingSeconds = 1;

constexpr double kMegabyte = 1 << 20;

/// What the allocator has handed out and not had back, whatever arena or mapping it came from.
double heapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMegabyte;
}

double residentPeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;)
        if (field == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    return 0;
}

/// Drops every bitmap that a picture can make again, those that the lobby keeps for the table too.
void forgetBitmaps() {
    engine::bitmapCache().clear();
}

void wholeGames(benchmark::State& state) {
    test::Game game;
    int played = 0;
    // Its own, rather than the stage's, so that its textures can be dropped with it.
    std::optional<engine::Offscreen> screen;
    game.afterFrame = [&, settle = game.afterFrame, frame = 0]() mutable {
        settle();
        if (++frame % (played < kWarmUpGames ? kFramesPerEarlyDrawing : kFramesPerDrawing) != 0)
            return;
        if (!screen) {
            const engine::Size size = engine::view().getFrameSize();
            screen.emplace(static_cast<int>(size.width), static_cast<int>(size.height));
        }
        screen->draw();
    };

    test::Regular regular(game);
    // The resident size moves by tens of megabytes with the caches of drawing and the allocator's arenas, which a leak
    // of a few kilobytes a game would hide in. So this is measured in the lobby, with those caches emptied, and without
    // the record of the last game's traffic that the stage keeps.
    double residentPeak = 0;
    const auto settledHeap = [&] {
        regular.returnToLobby();
        game.run(kSettlingSeconds);
        residentPeak = std::max(residentPeak, residentPeakMegabytes());
        screen.reset();
        forgetBitmaps();
        game.hooks().clearTraffic();
        return heapInUseMegabytes();
    };

    for (auto _ : state) {
        regular.playNextGame();
        if (++played == kFirstMeasuredGame)
            state.counters["heap_mb_early"] = settledHeap();
    }
    state.counters["early_game"] = kFirstMeasuredGame;
    state.counters["heap_mb_at_end"] = settledHeap();
    state.counters["resident_peak_mb"] = residentPeak;
}

BENCHMARK(wholeGames)->Iterations(kGames)->Unit(benchmark::kMillisecond);

} // namespace
