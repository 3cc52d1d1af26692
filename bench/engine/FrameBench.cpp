// What a table's frame costs on the software renderer at 640x960, beside the same draws issued straight to SDL.
#include "engine/Engine.h"
#include "engine/graphics/Sdl.h"
#include "engine/host/Offscreen.h"
#include "engine/host/Window.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace engine;

// Measures the time of a frame for a table of 52 cards and 20 labels over a felt. engineFrame
// builds the table in the engine and times its frames on a clock moved by hand, with the cards
// moving, tumbling or still. straightToSdl prepares the same pictures beforehand and times only
// their copying, which gives the figure to compare with. idleWindow opens a real window and
// measures processor time instead. The tables share the engine's global main loop, so one has to
// be gone before the next is built.
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kCards = 52;
constexpr int kLabels = 20;
constexpr Size kCardSize{86, 116};
constexpr std::chrono::microseconds kFrame{16'667};

// Seven columns, 80 apart, with rows 110 apart. Card 51 is in column 2 of row 7, at 220, 850. The
// steps are smaller than a card of 86x116, so neighbours overlap by 6 each way.
Vec2 cardPlace(int card) {
    return {60 + card % 7 * 80, 80 + card / 7 * 110};
}

// Two columns of ten: label 19 stands at 480, 860.
Vec2 labelPlace(int label) {
    return {160 + label % 2 * 320, 50 + label / 2 * 90};
}

Label* makeLabel(int number) {
    return Label::create(fmt::format("Player {} 12,500", number), "", 22, color::kYellow);
}

/// Opaque, but for its corners.
Bitmap cardBitmap(Size size, int card) {
    // The blue part runs from 200 to 251, so it stays within a byte and no two cards have the same
    // pixels.
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height), toPixel({250, 250, 200 + card}));
    // Clears the four corner pixels, which makes each card a picture that has to be blended.
    for (const int y : {0, bitmap.height() - 1})
        bitmap.row(y)[0] = bitmap.row(y)[bitmap.width() - 1] = 0;
    return bitmap;
}

/// Runs the table, each card with that action, until it goes out of scope.
struct Table {
    explicit Table(const std::optional<Action>& motion) {
        view().open("", {kWidth, kHeight});
        Layer* screen = Layer::create();
        // Twice the view in each direction, 1280x1920 pixels, whereas straightToSdl starts from
        // pictures at their final size.
        const Image felt(Bitmap(kWidth * 2, kHeight * 2, toPixel({20, 90, 40})));
        screen->add(Sprite::create(Texture::create(felt)), {.at = screen->getCenter()});
        for (int i = 0; i < kCards; ++i) {
            const Image face(cardBitmap(kCardSize * kContentScale, i));
            Sprite* card = screen->add(Sprite::create(Texture::create(face)), {.at = cardPlace(i)});
            if (motion)
                card->runAction(act::forever(*motion));
        }
        for (int i = 0; i < kLabels; ++i)
            screen->add(makeLabel(i), {.at = labelPlace(i)});
        scenes().replace(Scene::create(screen));
        // The first frame runs here, outside the timed loops.
        mainLoop().runFrame();
    }
    // Shuts the shared main loop down, so that the next table starts afresh.
    ~Table() { mainLoop().shutDown(); }
};

void engineFrame(benchmark::State& state, const std::optional<Action>& motion) {
    // Declared before the table, so it is in place when the actions start and is still there when
    // the table is destroyed.
    base::ManualClock clock;
    const Table table(motion);
    Offscreen output(kWidth, kHeight);
    // The first full paint is done here and isn't timed.
    output.draw();
    for (auto _ : state) {
        // Every pass moves the animation on by a sixtieth of a second, however long the pass
        // really took, so all runs draw the same motion.
        clock.advance(kFrame);
        mainLoop().runFrame();
        // The still table isn't invalidated, so its figure is the cost of a frame in which nothing
        // has changed.
        if (motion)
            output.invalidate(); // The whole frame, as SDL paints it below.
        output.draw();
    }
}

/// Every picture is ready at its size on screen, which is the least that SDL can be asked to do.
void straightToSdl(benchmark::State& state) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 0, SDL_PIXELFORMAT_XRGB8888));
    const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    // Painted in this order: felt, cards, labels. Declared after the renderer, so that the
    // textures are destroyed before it.
    std::vector<std::pair<sdl::Texture, SDL_Rect>> draws;
    const auto add = [&](Bitmap bitmap, Vec2 center, SDL_BlendMode mode) {
        // Places are centres with y pointing up, while SDL wants the top left corner with y
        // pointing down. Card 0 at 60, 80 gets x = 60 - 43 = 17 and y = 960 - 80 - 58 = 822.
        const SDL_Rect box{static_cast<int>(center.x) - bitmap.width() / 2,
                           kHeight - static_cast<int>(center.y) - bitmap.height() / 2, bitmap.width(), bitmap.height()};
        // SDL's blend mode multiplies by alpha itself, so premultiplied colours would come out too
        // dark.
        bitmap.unpremultiply();
        draws.emplace_back(SDL_CreateTextureFromSurface(renderer.get(), sdl::surfaceOver(bitmap).get()), box);
        SDL_SetTextureBlendMode(draws.back().first.get(), mode);
    };
    add(Bitmap(kWidth, kHeight, toPixel({20, 90, 40})), Size(kWidth, kHeight).center(), SDL_BLENDMODE_NONE);
    for (int i = 0; i < kCards; ++i)
        add(cardBitmap(kCardSize, i), cardPlace(i), SDL_BLENDMODE_BLEND);
    for (int i = 0; i < kLabels; ++i) {
        // The engine lays the label out on a canvas, and its first draw command supplies the
        // picture, size and colour used below.
        Canvas canvas({0, 0, kWidth, kHeight});
        makeLabel(i)->visit(canvas);
        const DrawCommand text = canvas.finish().front();
        add(text.picture->render(static_cast<int>(text.placement.xAxis.x), static_cast<int>(text.placement.yAxis.y)),
            labelPlace(i), SDL_BLENDMODE_BLEND);
        // The colour is applied to the texture just added, so this has to follow add.
        SDL_SetTextureColorMod(draws.back().first.get(), text.color.r, text.color.g, text.color.b);
    }
    for (auto _ : state) {
        for (const auto& [texture, box] : draws)
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &box);
        // SDL may only queue the copies. Without the flush the loop would time the queueing and
        // not the painting.
        SDL_RenderFlush(renderer.get());
    }
    // No main loop runs in this benchmark, so the pool is emptied by hand.
    FramePool::drain();
}

/// The share of a core that a still table takes in a real window. Needs a display.
void idleWindow(benchmark::State& state) {
    struct Game : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } game;
    constexpr std::chrono::seconds kSpan{5};
    // Without a display the window throws, and the benchmark is reported as skipped while the
    // others still run.
    try {
        Window window(game, {.size = Size(kWidth, kHeight)});
        const Table table(std::nullopt);
        // The task changes nothing on screen. runFor looks at the time only when waitForWork
        // returns, so a still table needs something that falls due.
        scheduler().schedule(&table, "pump", 0.5, [] {});
        const auto runFor = [&](std::chrono::seconds span) {
            for (const auto end = base::Clock::monotonic() + span; base::Clock::monotonic() < end; window.waitForWork())
                window.runFrame();
        };
        // Lets the opening of the window and its first paints pass before anything is counted.
        runFor(std::chrono::seconds(1));
        const int drawn = window.getDrawnFrameCount();
        // std::clock counts the processor time of the process, so time spent waiting adds nothing.
        const std::clock_t start = std::clock();
        for (auto _ : state)
            runFor(kSpan);
        // With 0.1 s of processor time in a span of 5 s this gives 100 * 0.1 / 5 = 2 percent.
        state.counters["percent_of_a_core"] = 100.0 * (std::clock() - start) / CLOCKS_PER_SEC / kSpan.count();
        state.counters["redraws"] = window.getDrawnFrameCount() - drawn;
    } catch (const WindowError& error) {
        state.SkipWithError(error.what());
    }
}

// There and back in 0.4 s, so the cards don't drift however often it repeats.
const Action kMoving = act::sequence(act::moveBy(0.2f, {15, 20}), act::moveBy(0.2f, {-15, -20}));
// A full turn and a return to scale 1, so each round ends as it began.
const Action kTumbling =
    act::spawn(act::rotateBy(1.3f, 360), act::sequence(act::scaleTo(0.7f, 0.6f), act::scaleTo(0.7f, 1)));

BENCHMARK(straightToSdl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engineFrame, moving, kMoving)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engineFrame, turningAndScaling, kTumbling)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engineFrame, unchanged, std::nullopt)->Unit(benchmark::kMillisecond);
// One pass only, because the percentage is divided by a single span.
BENCHMARK(idleWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
