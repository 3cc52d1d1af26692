// Runs screens without a window: time moves by hand, and touches and keys are injected.
#pragma once

#include "base/Clock.h"
#include "engine/Engine.h"

#include <filesystem>
#include <functional>

namespace engine {
class Offscreen;
}

namespace test {

/// One at a time. It stops base::Clock, and leaves the engine empty when it dies. Nothing is drawn unless asked for.
class Stage {
public:
    explicit Stage(engine::Size frameSize = engine::View::kDefaultFrameSize);
    ~Stage();

    /// Makes `folder` the asset root, searches all its sub-folders and loads every sheet. For screens that are tested
    /// without the game's launch.
    static void useAssets(const std::filesystem::path& folder);

    /// Starts an application as the window would, and runs a frame.
    bool launch(engine::Application& application);
    /// Runs a scene, or any other node as the screen of a new scene, and returns it once it has entered.
    template <std::derived_from<engine::Node> T>
    T* show(T* node) {
        showNode(node);
        return node;
    }

    // Time.

    base::ManualClock& clock() { return _clock; }
    /// Moves the clock on by `frameStep` and runs one frame.
    void step();
    void run(double seconds);
    /// Runs frames until `done`, for at most that much of the game's time. Says whether it came true.
    bool runUntil(const std::function<bool()>& done, double seconds = 30);
    /// The same with the clock standing still, for what another thread is to bring; gives up after real seconds.
    bool waitFor(const std::function<bool()>& done, double realSeconds = 20);

    base::Clock::Duration frameStep{16'667};
    /// Called in every frame where the window would read its input: after time has moved and the timers have fired,
    /// just before the queued functions run.
    std::function<void()> beforeQueue;
    /// Called after every frame.
    std::function<void()> afterFrame;
    /// Called just before a frame moves the clock.
    std::function<void()> beforeClockMoves;

    // Input, at world points. Each call runs at least one frame.

    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp(engine::Vec2 point);
    void tap(engine::Vec2 point);
    /// At the node's centre, whatever lies over it. These three throw when there is no such node.
    void tap(const engine::Node* node);
    void tapText(std::string_view text);
    void tapPicture(std::string_view name);
    /// Comes to rest before it lets go, so nothing is flung.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Up is positive.
    void wheel(engine::Vec2 point, float notches);
    void pressKey(engine::Key key);
    void pressBack() { pressKey(engine::Key::Back); }
    void type(std::string_view text);

    // Finding. Only shown nodes count, and of several the frontmost. `root` narrows the search.

    /// Back to front.
    static std::vector<engine::Node*> shownNodes(engine::Node* root = nullptr);
    template <class T>
    static std::vector<T*> findAll(engine::Node* root = nullptr) {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes(root))
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    template <class T>
    static T* find(engine::Node* root = nullptr) {
        const std::vector<T*> found = findAll<T>(root);
        return found.empty() ? nullptr : found.back();
    }
    static engine::Node* findTag(int tag, engine::Node* root = nullptr);
    static engine::Label* findText(std::string_view text, engine::Node* root = nullptr);
    static engine::Label* findTextContaining(std::string_view part, engine::Node* root = nullptr);
    static engine::Node* findPicture(std::string_view name, engine::Node* root = nullptr);
    /// Of every label, back to front.
    static std::vector<std::string> texts(engine::Node* root = nullptr);
    static engine::Vec2 centerOf(const engine::Node* node);
    /// The shown tree, a node a line, for a failure's message.
    static std::string describe(engine::Node* root = nullptr);

    // Output.

    /// False when nothing had changed.
    bool draw();
    engine::Image capture();
    engine::Color colorAt(engine::Vec2 point);
    bool savePng(const std::filesystem::path& path);

    /// Every effect played and every address opened so far.
    std::vector<std::string> sounds;
    std::vector<std::string> openedUrls;

private:
    void showNode(engine::Node* node);
    void moveClock(base::Clock::Duration step);
    void runFrame();
    engine::Offscreen& offscreen();

    base::ManualClock _clock;
    std::unique_ptr<engine::Offscreen> _offscreen;
};

} // namespace test
