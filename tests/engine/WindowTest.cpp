/*
 * Runs the desktop window on SDL's dummy drivers and checks how events, signals, sounds and links
 * reach the engine. The fixture is both the test and the Application, so lifecycle callbacks land
 * in the `log` that the tests compare. A test queues SDL events and then calls `runFrame`, which
 * acts on them, while `runInWindow` plays a whole run and returns whether the launch succeeded.
 */
#include "EngineTest.h"

#include "base/MainQueue.h"
#include "common/ScopedEnvironment.h"
#include "engine/host/Window.h"

#include <SDL.h>

#include <csignal>

namespace engine {
namespace {

/// A real window on SDL's driver that needs no display.
class Host : public EngineTest, public Application {
protected:
    Host() {
        // SDL reads these variables when it starts, so they must be set before a test makes its
        // window.
        environment.set("SDL_VIDEODRIVER", "dummy");
        environment.set("SDL_AUDIODRIVER", "dummy");
        environment.set("SDL_RENDER_DRIVER", "software");
    }

    void initGLContextAttrs() override { log.push_back("attributes"); }
    // Calling an empty `std::function` throws, so a test must fill `launch` before it calls
    // `runInWindow`.
    bool applicationDidFinishLaunching() override { return launch(); }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = id;
        push(event);
    }
    static void pushKey(SDL_EventType type, SDL_Keycode key) {
        SDL_Event event{.type = type};
        event.key.keysym.sym = key;
        push(event);
    }
    static void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        for (const SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.type = type};
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
            push(event);
        }
    }

    test::ScopedEnvironment environment;
    const WindowOptions options{.size = Size(320, 480)};
    std::function<bool()> launch;
};

TEST_F(Host, AResizedWindowIsLetterboxedAndTheMouseFollows) {
    Window window(*this, options);
    view().setDesignResolution({640, 960}, ResolutionPolicy::FixedHeight);
    screen->add(ColorLayer::create(color::kRed));
    std::vector<Vec2> touches;
    screen->addTouchListener({.ended = [&](Touch& touch) { touches.push_back(touch.location); }});
    window.runFrame();
    window.runFrame();
    // Nothing changed after the first frame, so the second one draws nothing.
    EXPECT_EQ(window.getDrawnFrameCount(), 1);

    SDL_Window* native = nullptr;
    // SDL counts window ids up from 1. The search ends because `window` is still alive.
    for (Uint32 id = 1; !native; ++id)
        native = SDL_GetWindowFromID(id);
    SDL_SetWindowSize(native, 520, 480);
    click(110, 20);
    click(50, 20);
    click(110, 20, SDL_BUTTON_RIGHT);
    window.runFrame();
    // The design is 960 high in a 480 pixel window, so one pixel is 2 units. The 320 pixel picture
    // sits centred in 520, leaving bars of 100. Pixel (110, 20) has its middle at (10.5, 20.5) in
    // the picture, which gives x = 21 and, counted from the bottom, y = 960 - 41 = 919. The click
    // at x = 50 hits a bar, and the right button makes no touch.
    EXPECT_THAT(touches, ElementsAre(IsAt(21, 919)));
    const Image frame = window.capture();
    EXPECT_EQ(frame.getPixel(99, 9), color::kBlack);
    EXPECT_EQ(frame.getPixel(100, 9), color::kRed);
}

TEST_F(Host, EscapeIsTheBackKeyOnReleaseAndOnlyMinimisingIsTheBackground) {
    Window window(*this, options);
    screen->addBackKeyListener(note("back"));
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window.runFrame();
    // Neither the key press nor the lost focus may leave a trace yet.
    EXPECT_THAT(takeLog(), ElementsAre("attributes"));

    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    for (const auto id : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        pushWindowEvent(id);
    window.runFrame();
    EXPECT_THAT(log, ElementsAre("back", "background", "foreground"));
}

TEST_F(Host, SigtermEndsTheRunWithEverySceneGone) {
    const Weak<Layer> shown = screen;
    launch = [] {
        // Posting the signal delays it until the queue is drained, when the run is already under
        // way.
        base::MainQueue::post([] { std::raise(SIGTERM); });
        return true;
    };
    EXPECT_TRUE(runInWindow(*this, options));
    EXPECT_FALSE(shown);
    launch = [] { return false; };
    EXPECT_FALSE(runInWindow(*this, options));
}

TEST_F(Host, SoundsAreDecodedByContentAndAnythingAmissIsSilence) {
    using namespace std::string_literals;
    // The `s` suffix keeps the whole text; without it the string would end at the first zero byte.
    const std::string wave =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\0\0\0"s;
    ASSERT_TRUE(base::writeFileAtomically(assets / "click.mp3", wave));
    ASSERT_TRUE(base::writeFileAtomically(assets / "junk.wav", "junk"));
    // Without an open device, even a good sound gets the id 0, which means that nothing plays.
    EXPECT_EQ(audio().playEffect("click.mp3"), 0);

    ASSERT_TRUE(audio().openDevice());
    EXPECT_NE(audio().playEffect("click.mp3"), 0);
    EXPECT_EQ(audio().playEffect("junk.wav"), 0);
    EXPECT_EQ(audio().playEffect("missing.wav"), 0);
    audio().setEffectsVolume(100);
    EXPECT_EQ(audio().getEffectsVolume(), 1);
    audio().unloadEffect("click.mp3");
    audio().closeDevice();
}

TEST_F(Host, OnlyWebMailAndStoreAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "javascript:x", "https://a.test/\nb", ""})
        EXPECT_FALSE(openUrl(url)) << url;
    // The scheme matches in capitals too, and the address is handed on unchanged, shell characters
    // included.
    EXPECT_TRUE(openUrl("HTTPS://a.test/?q=$(x);y"));
    EXPECT_THAT(stage.openedUrls, ElementsAre("HTTPS://a.test/?q=$(x);y"));
}

} // namespace
} // namespace engine
