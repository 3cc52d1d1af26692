// What entering a table costs where a player meets it: from a fresh launch through the lobby to the first table of
// two, the first of four and later ones, on the software renderer at 640x960; and the first table of a launch tapped as
// soon as the lobby shows. Each launch is a process of its own.
#include "engine/host/Offscreen.h"
#include "player/TablePlayer.h"
#include "server/Demo.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <fmt/format.h>
#include <iostream>
#include <map>
#include <thread>

namespace {

/// Makes the program one launch, which prints its figures.
constexpr std::string_view kOneLaunch = "--one-launch";
/// Marks the lines of figures among whatever else a launch prints.
constexpr std::string_view kFigureMark = "entry-figure";
/// Of each journey. A launch's worst frame may meet a busy moment of the machine, or a guest's picture that arrives in
/// the busiest frame of the table; the median of several doesn't. Five were too few for the second table of a launch,
/// whose worst frame is that picture's in some launches and not in others. Nine were too few for a later table of
/// two: in some launches every frame of it runs about a third faster than in the rest, the same frames with the same
/// pictures, and the median of nine fell on either side of that.
constexpr int kLaunches = 15;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 960;
constexpr double kDealSeconds = 60;
/// A player looks at the lobby for a moment before tapping a tile, while a thread decodes the table's pictures. It
/// passes in real time, so that the thread has the time that it has in the game, and so does each frame.
constexpr std::chrono::milliseconds kLookingAtTheLobby{1500};
/// A returning player may tap a tile as soon as the lobby shows, before the lobby has prepared anything of the table.
constexpr std::chrono::milliseconds kTappingAtOnce{0};

/// One launch: the table sizes that it sits down at in turn, and how long the player looks at the lobby before the
/// first.
struct Journey {
    std::vector<int> tables;
    std::chrono::milliseconds firstLook;
};

/// The first, the other size, and the other again; and the first alone, tapped at once.
const Journey kJourneys[] = {
    {{2, 4, 4}, kLookingAtTheLobby}, {{4, 2, 2}, kLookingAtTheLobby}, {{2}, kTappingAtOnce}, {{4}, kTappingAtOnce}};

/// Names an entry by what it meets first.
std::string nameOf(const Journey& journey, int entry) {
    const int players = journey.tables[entry];
    if (entry == 0)
        return fmt::format("launch_{}{}", players, journey.firstLook == kTappingAtOnce ? "_at_once" : "");
    return std::count(journey.tables.begin(), journey.tables.begin() + entry, players) == 0
               ? fmt::format("first_{}", players)
               : fmt::format("later_{}", players);
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// The main thread's processor time of every frame that the clock moved for, its drawing included. What the stage
/// does in place of the client's other threads and of the server is left out: in the game that runs beside the frame.
class FrameMeter {
public:
    explicit FrameMeter(test::Game& game) : _screen(kScreenWidth, kScreenHeight) {
        game.beforeClockMoves = [this, settle = game.beforeClockMoves] {
            settle();
            _aside = 0;
            _start = threadMilliseconds();
            _counts = inWindow();
        };
        game.beforeQueue = [this, settle = game.beforeQueue] {
            const double start = threadMilliseconds();
            settle();
            _aside += threadMilliseconds() - start;
        };
        game.afterFrame = [this, settle = game.afterFrame] {
            _screen.draw();
            if (_start) {
                const double cost = threadMilliseconds() - *_start - _aside;
                (_counts ? worstInWindow : worstOutside) = std::max(cost, _counts ? worstInWindow : worstOutside);
            }
            _start.reset();
            settle();
        };
    }

    /// Decides at the start of each frame whether it counts.
    std::function<bool()> inWindow = [] { return false; };
    double worstInWindow = 0;
    double worstOutside = 0;

private:
    engine::Offscreen _screen;
    std::optional<double> _start;
    double _aside = 0;
    bool _counts = false;
};

/// While on, each frame waits for its time to come, as in the game, where a frame follows the last by `frameStep`.
class RealTime {
public:
    explicit RealTime(test::Game& game) : _step(game.frameStep) {
        game.beforeClockMoves = [this, settle = game.beforeClockMoves] {
            if (on) {
                const auto now = std::chrono::steady_clock::now();
                std::this_thread::sleep_until(_next = std::max(now, _next + _step));
            }
            settle();
        };
    }

    bool on = false;

private:
    std::chrono::steady_clock::duration _step;
    std::chrono::steady_clock::time_point _next;
};

/// Prints, for each entry, its worst frame from the snapshot to my bid, and the worst while the lobby waited for it.
int oneLaunch(const Journey& journey) {
    test::Game game({.startInLobby = false, .settlePictures = false});
    FrameMeter meter(game);
    RealTime realTime(game);
    bool snapshotCame = false;
    game.hooks().setFilter([&](server::Outgoing& stanza) { snapshotCame |= stanza.kind == "zirn:iq:sync"; });
    meter.inWindow = [&] { return snapshotCame; };
    game.launch();
    game.waitForLobby();

    test::TablePlayer player(game);
    for (int entry = 0; entry < std::ssize(journey.tables); ++entry) {
        game.hooks().setChips(game.me(), server::demo::kStartingChips);
        game.hooks().chooseBidder(1);
        snapshotCame = false;
        meter.worstInWindow = meter.worstOutside = 0;
        // The look at the lobby, and the wait for the table: the picture thread has the time that it has in the game.
        realTime.on = true;
        game.run(std::chrono::duration<double>(entry == 0 ? journey.firstLook : kLookingAtTheLobby).count());
        player.sitDown(false, journey.tables[entry]);
        realTime.on = false;
        player.waitUntil([&] { return player.isMyTurn(); }, "the deal", kDealSeconds);
        const std::string name = nameOf(journey, entry);
        std::cout << kFigureMark << ' ' << name << ' ' << meter.worstInWindow << '\n'
                  << kFigureMark << ' ' << name << "_waiting " << meter.worstOutside << '\n';

        meter.inWindow = [] { return false; };
        game.pressBack();
        game.tapText("OK");
        if (!game.waitForText("MAIN MENU"))
            throw std::runtime_error("No way back to the lobby:\n" + game.describe());
        game.tapText("MAIN MENU");
        game.waitForLobby();
        meter.inWindow = [&] { return snapshotCame; };
    }
    return 0;
}

/// The figures of one launch of this program, by name.
std::map<std::string, double> launchOnce(int journey) {
    const std::string command =
        fmt::format("'{}' {} {}", std::filesystem::read_symlink("/proc/self/exe").string(), kOneLaunch, journey);
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output)
        throw std::runtime_error("Can't launch " + command);
    std::map<std::string, double> figures;
    char mark[32];
    char name[64];
    double value = 0;
    for (char line[256]; std::fgets(line, sizeof line, output.get());)
        if (std::sscanf(line, "%31s %63s %lf", mark, name, &value) == 3 && mark == kFigureMark)
            figures[name] = value;
    if (pclose(output.release()) != 0 || figures.empty())
        throw std::runtime_error("A launch of the table-entry benchmark failed");
    return figures;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void tableEntry(benchmark::State& state) {
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state)
        for (int launch = 0; launch < kLaunches; ++launch)
            for (int journey = 0; journey < std::ssize(kJourneys); ++journey)
                for (const auto& [name, value] : launchOnce(journey))
                    figures[name].push_back(value);
    for (const auto& [name, values] : figures) {
        state.counters[name + "_ms"] = median(values);
        state.counters[name + "_most_ms"] = std::ranges::max(values);
    }
    state.counters["launches"] = kLaunches;
}

BENCHMARK(tableEntry)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == kOneLaunch) {
        try {
            return oneLaunch(kJourneys[std::atoi(argv[2]) % std::size(kJourneys)]);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
