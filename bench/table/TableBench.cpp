// What the busiest frames of the real table cost on the software renderer at 640x960. The goal is 16 ms.
#include "engine/host/Offscreen.h"
#include "engine/input/InputRouter.h"
#include "mirror/TableEvents.h"
#include "player/MadeUpTable.h"
#include "player/TablePlayer.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using namespace engine;

test::Game* game = nullptr;

/// Four full hands, fourteen piles and my turn's ring.
TableInfo crowdedTable() {
    TableInfo table = test::madeUpTable(game->me(), 4);
    test::crowdFloor(table);
    return table;
}

/// An iteration is one frame: `act` gets its number, then the game runs and draws. Every `period` frames the table
/// is built anew, which isn't timed.
void measure(benchmark::State& state, const TableInfo& table, int period, const std::function<void(int)>& act,
             bool wholeFrame = false) {
    Offscreen output(640, 960);
    std::clock_t worst = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame % period == 0) {
            state.PauseTiming();
            game->app().OnTableInfoReceived(table);
            // The first table of the launch waits a few frames for its pictures.
            game->runUntil([] { return game->app().getGamePlayLayer() != nullptr; });
            game->step();
            output.draw();
            state.ResumeTiming();
        }
        const std::clock_t start = std::clock();
        act(frame++ % period);
        game->step();
        if (wholeFrame)
            output.invalidate();
        output.draw();
        worst = std::max(worst, std::clock() - start);
    }
    state.counters["worst_cpu_ms"] = 1000.0 * static_cast<double>(worst) / CLOCKS_PER_SEC;
}

void dragOverCrowdedFloor(benchmark::State& state, bool wholeFrame) {
    const auto drag = [](int frame) {
        const float angle = 0.05f * static_cast<float>(frame);
        if (frame == 0)
            game->touchDown(test::TablePlayer(*game).pointOfCard(1));
        else
            input().touchMove(Vec2(320, 560) + Vec2(200 * std::cos(angle), 220 * std::sin(1.3f * angle)));
    };
    measure(state, crowdedTable(), 600, drag, wholeFrame);
    game->touchUp({});
}

void dealOverCrowdedFloor(benchmark::State& state) {
    TableInfo table = crowdedTable();
    table.teams[1].players[0].cardcount = 0;
    CardReceivedStruct dealt;
    dealt.player = test::guestInSeat(2);
    dealt.count = 12;
    measure(state, table, 40, [&](int frame) {
        if (frame == 0)
            game->app().updateUIOnNetworkEvent({VexloAnimationEvent::OtherCardsDealt, dealt});
    });
}

void sweepCrowdedFloor(benchmark::State& state) {
    measure(state, crowdedTable(), 70, [](int frame) {
        if (frame == 0)
            game->app().updateUIOnNetworkEvent({VexloAnimationEvent::GameResult, VexloGameResultStruct()});
    });
}

/// The table flies in, and the teams' banner dims it.
void enterTable(benchmark::State& state) {
    TableInfo table = test::madeUpTable(game->me(), 4);
    table.tablestate = "waiting_for_players";
    measure(state, table, 90, [](int) {});
}

constexpr int kFrames = 600;
BENCHMARK_CAPTURE(dragOverCrowdedFloor, changes, false)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dragOverCrowdedFloor, wholeFrame, true)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(dealOverCrowdedFloor)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(sweepCrowdedFloor)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(enterTable)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    test::Game running;
    game = &running;
    benchmark::RunSpecifiedBenchmarks();
}
