/*
 * Plays the part of the window for a test: it opens the view, injects input, moves a manual clock
 * and runs the main loop frame by frame. Input calls queue an event and then step, so its effect
 * is there when they return. Timed runs go through runUntil(), which moves the game's clock, while
 * waitFor() leaves that clock alone and measures real time. Pictures come from an offscreen target
 * that is made on first use.
 */
#include "stage/Stage.h"

#include "base/MainQueue.h"
#include "engine/host/Offscreen.h"

#include <thread>

namespace test {

using namespace engine;

namespace {

template <class T>
T* required(T* node, std::string_view wanted) {
    // Failing here with the whole shown tree in the message tells more than a null pointer further
    // on.
    if (!node)
        throw std::runtime_error(fmt::format("There is no {} to tap in:\n{}", wanted, Stage::describe()));
    return node;
}

} // namespace

Stage::Stage(Size frameSize) {
    view().open("Stage", frameSize);
    audio().onPlay = [this](std::string_view file, bool) { sounds.emplace_back(file); };
    setUrlOpener([this](const std::string& url, const UrlOpened& opened) {
        openedUrls.push_back(url);
        opened(true);
    });
    mainLoop().runFrame();
}

Stage::~Stage() {
    // The engine shuts down while the hooks are still set, and they are cleared afterwards because
    // they capture this stage.
    mainLoop().shutDown();
    audio().onPlay = nullptr;
    setUrlOpener(nullptr);
}

void Stage::useAssets(const std::filesystem::path& folder) {
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(folder);
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files->getAssetRoot(), error)) {
        if (entry.is_directory())
            files->addSearchPath(entry.path().lexically_relative(files->getAssetRoot()).string());
        else if (entry.path().extension() == ".plist")
            spriteFrames().addSheet(entry.path().string());
    }
}

bool Stage::launch(Application& application) {
    application.initGLContextAttrs();
    const bool launched = application.applicationDidFinishLaunching();
    runFrame();
    return launched;
}

void Stage::showNode(Node* node) {
    auto* scene = dynamic_cast<Scene*>(node);
    // A scene is run as it is, since only other nodes need one made around them. The frame that
    // follows carries out the replacement.
    scenes().replace(scene ? scene : Scene::create(node));
    runFrame();
}

void Stage::runFrame() {
    mainLoop().runFrame(beforeQueue);
    if (afterFrame)
        afterFrame();
}

void Stage::step() {
    moveClock(frameStep);
    runFrame();
}

void Stage::moveClock(base::Clock::Duration step) {
    if (beforeClockMoves)
        beforeClockMoves();
    _clock.advance(step);
}

void Stage::run(double seconds) {
    // The condition never holds, so only the time limit ends the run.
    runUntil([] { return false; }, seconds);
}

bool Stage::runUntil(const std::function<bool()>& done, double seconds) {
    const auto end =
        base::Clock::monotonic() + std::chrono::round<base::Clock::Duration>(std::chrono::duration<double>(seconds));
    // The condition is asked before the deadline, so one that holds already costs no frame, and
    // one that comes true in the last frame still counts.
    while (!done()) {
        if (base::Clock::monotonic() >= end)
            return false;
        // The last step is cut short so that the clock stops exactly at the end. With the default
        // step, 0.1 seconds take five frames of 16667 microseconds and a sixth of 16665.
        moveClock(std::min(frameStep, end - base::Clock::monotonic()));
        runFrame();
    }
    return true;
}

bool Stage::waitFor(const std::function<bool()>& done, double realSeconds) {
    constexpr std::chrono::microseconds kPollInterval{200};
    // The game's clock stands still here, so the limit needs a clock that really runs.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Sleeps only when nothing is queued; functions that have already arrived are run without
        // delay.
        if (base::MainQueue::empty())
            std::this_thread::sleep_for(kPollInterval);
        runFrame();
    }
    return true;
}

void Stage::touchDown(Vec2 point) {
    input().touchDown(point);
    step();
}

void Stage::touchMove(Vec2 point) {
    input().touchMove(point);
    step();
}

void Stage::touchUp(Vec2 point) {
    input().touchUp(point);
    step();
}

void Stage::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Stage::tap(const Node* node) {
    tap(centerOf(required(node, "such node")));
}

void Stage::tapText(std::string_view text) {
    tap(required(findText(text), fmt::format("text \"{}\"", text)));
}

void Stage::tapPicture(std::string_view name) {
    tap(required(findPicture(name), fmt::format("picture {}", name)));
}

void Stage::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    constexpr double kRestSeconds = 0.1;
    touchDown(from);
    // Each move takes a frame of its own: a drag from x 0 to x 80 passes 10, 20 and so on up to
    // 80.
    for (int move = 1; move <= kMoves; ++move)
        touchMove(from + (to - from) * move / kMoves);
    run(kRestSeconds);
    touchUp(to);
}

void Stage::wheel(Vec2 point, float notches) {
    input().turnWheel(point, {0, notches});
    step();
}

void Stage::pressKey(Key key) {
    input().pressKey(key);
    if (key == Key::Back) // As in the window, the only key that listeners get.
        input().releaseKey(key);
    step();
}

void Stage::type(std::string_view text) {
    input().typeText(text);
    step();
}

Offscreen& Stage::offscreen() {
    const Size size = view().getFrameSize();
    // The size is fixed by the first call; later changes of the frame size do not reach it.
    if (!_offscreen)
        _offscreen = std::make_unique<Offscreen>(static_cast<int>(size.width), static_cast<int>(size.height));
    return *_offscreen;
}

bool Stage::draw() {
    return offscreen().draw();
}

Image Stage::capture() {
    return offscreen().capture();
}

Color Stage::colorAt(Vec2 point) {
    const Image frame = capture();
    // Turns world units into pixels, and flips y because image rows count from the other edge.
    // With an image of 960 by 640 and a visible width of 480, the scale is 2 and the point (10,
    // 20) is read at column 20, row 599.
    const float scale = frame.getWidth() / visibleSize().width;
    return frame.getPixel(static_cast<int>(point.x * scale), frame.getHeight() - 1 - static_cast<int>(point.y * scale));
}

bool Stage::savePng(const std::filesystem::path& path) {
    return capture().saveToFile(path);
}

} // namespace test
