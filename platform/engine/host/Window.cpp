/*
 * Opens an SDL window and runs the game in it until it quits. runInWindow() launches the
 * application and then alternates between two steps: a frame, which polls events from within the
 * main loop's own frame and presents the picture if it changed, and a wait, which sleeps until
 * something is due. Other threads that queue a function cut that wait short by pushing an SDL
 * event. Failures to open anything end in a WindowError.
 */
#include "engine/host/Window.h"

#include "base/MainQueue.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Image.h"
#include "engine/host/Application.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Services.h"
#include "engine/host/View.h"
#include "engine/host/WindowEvents.h"

#include <algorithm>
#include <filesystem>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// A signal that lands on another thread doesn't end SDL's wait, so no wait is longer.
constexpr Seconds kLongestWait{0.25};
/// Of the display's usable height; the rest is for the title bar.
constexpr float kHeightShare = 0.92f;
/// A display that isn't this much taller than the default frame shows it unscaled.
constexpr float kLeastEnlargement = 1.2f;
constexpr int kSmallestSide = 160;

[[noreturn]] void fail(std::string_view reason) {
    throw WindowError("Can't open a window: " + std::string(reason));
}

// Passes on what an SDL call created, or throws with SDL's reason when that is null.
template <class T>
T* checked(T* object) {
    if (!object)
        fail(SDL_GetError());
    return object;
}

/// OpenGL without a GPU is far slower and larger than SDL's own software renderer.
bool wantsSoftwareRenderer() {
    // A driver chosen by hint decides alone. Otherwise the presence of a GPU's device file does,
    // and one that can't be examined counts as absent, since the error code keeps exists() from
    // throwing.
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(chosen) == "software";
    return std::ranges::none_of(std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"}, [](const char* device) {
        std::error_code error;
        return std::filesystem::exists(device, error);
    });
}

/// SDL's video system, for as long as this lives.
class Video {
public:
    Video() {
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL would otherwise hold the screen saver off from the start; runFrame() does so just
        // while the view asks for it.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (wantsSoftwareRenderer())
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail(SDL_GetError());
        // SDL falls back on drivers that show nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that was asked for by hint is accepted, even one that shows nothing.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // The destructor doesn't run for an object whose constructor throws, so the subsystem
            // is closed here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            fail("there is no display");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Size sizeThatFitsDisplay() {
    constexpr Size kDesign = View::kDefaultFrameSize;
    /// Both sides stay whole numbers at multiples of this.
    constexpr float kScaleStep = 1.0f / 64;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return kDesign;
    // With 1080 usable rows the scale is 1080 * 0.92 / 960 = 1.035, too little to be worth it, and
    // the window stays 640 by 960. With 1440 it is 1.38, rounded down to 88/64, which gives 880 by
    // 1320. A smaller display shrinks the window: 768 rows give 47/64, or 470 by 705.
    const float scale = std::min(usable.h * kHeightShare / kDesign.height, usable.w / kDesign.width);
    return scale >= 1 && scale < kLeastEnlargement ? kDesign : kDesign * (std::floor(scale / kScaleStep) * kScaleStep);
}

void applyGLAttributes(const GLAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

SDL_Window* openWindow(Application& application, const WindowOptions& options) {
    // The application sets its wishes on the view first, as SDL reads the attributes when it
    // creates the window. The window stays hidden until Impl has given it a renderer and an icon.
    application.initGLContextAttrs();
    applyGLAttributes(view().getGLAttributes());
    const Size size = options.size ? *options.size : sizeThatFitsDisplay();
    view().open(options.title, size);
    return checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    constexpr int kFirstThatWorks = -1;
    SDL_Renderer* renderer = nullptr;
    if (!wantsSoftwareRenderer())
        renderer = SDL_CreateRenderer(window, kFirstThatWorks, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached with null both when software is wanted and when no accelerated renderer could be
    // made.
    return checked(renderer ? renderer : SDL_CreateRenderer(window, kFirstThatWorks, SDL_RENDERER_SOFTWARE));
}

void setIcon(SDL_Window* window, const std::string& file) {
    if (const std::optional<Image> image = Image::load(file)) {
        // A copy, because the image's own pixels must stay premultiplied while SDL wants plain
        // alpha for an icon.
        Bitmap icon = *image->getBitmap();
        icon.unpremultiply();
        SDL_SetWindowIcon(window, sdl::surfaceOver(icon).get());
    }
}

} // namespace

class Window::Impl {
public:
    Impl(Application& application, const WindowOptions& options)
        : _window(openWindow(application, options)), _renderer(openRenderer(_window.get())),
          _painter(_renderer.get(), [this] { return SDL_GetWindowSurface(_window.get()); }),
          _events(application, _window.get(), _painter) {
        SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
        setIcon(_window.get(), options.icon);
        SDL_ShowWindow(_window.get());
        SDL_StartTextInput();
        // Comes last, once everything that a frame needs exists. The destructor takes the waker
        // away before the members go, since it points at this object.
        base::MainQueue::setWaker([this] { wake(); });
    }

    ~Impl() { base::MainQueue::setWaker({}); }

    void runFrame() {
        _frameStart = std::chrono::steady_clock::now();
        mainLoop().runFrame([this] {
            _events.poll();
            // Cleared after polling but before the main loop drains its queue. A function queued
            // before this line still runs in this frame, and one queued later sends a new event,
            // so none waits unnoticed.
            _wakeSent = false;
        });
        // SDL is told just when the wish changes.
        if (const bool keepOn = view().keepsScreenOn(); keepOn != std::exchange(_keepsScreenOn, keepOn))
            keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        // paint() is false for an unchanged picture, which is then neither presented nor counted.
        if (mainLoop().isAnimating() && !_events.isInBackground() && paint()) {
            SDL_RenderPresent(_renderer.get());
            ++drawnFrames;
        }
    }

    void waitForWork() {
        // However fast events or queued functions come, frames come no faster than their interval.
        std::this_thread::sleep_until(_frameStart + Seconds(mainLoop().getFrameInterval()));
        // Both times count from the start of the frame, so the work done since is subtracted. An
        // infinite quiet time is cut to kLongestWait below.
        const Seconds left = Seconds(mainLoop().quietTime()) - (std::chrono::steady_clock::now() - _frameStart);
        // Rounded up, as a wait of 0 ms would make the loop spin through the last fraction. With
        // no event to fill in, SDL leaves the one that ended the wait in its queue for the next
        // poll.
        if (left > Seconds::zero())
            SDL_WaitEventTimeout(
                nullptr,
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::min(left, kLongestWait)).count()));
    }

    Image capture() {
        // Everything is painted anew, and read before it is presented, because the back buffer's
        // content can't be relied on afterwards.
        _painter.invalidate();
        paint();
        Image frame(_painter.readPixels());
        SDL_RenderPresent(_renderer.get());
        return frame;
    }

    int drawnFrames = 0;

private:
    bool paint() { return _painter.paint(mainLoop().record(), visibleSize()); }

    /// From any thread. One event in the queue is enough.
    void wake() {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        // Just the caller that finds the flag unset pushes an event, however many functions are
        // queued before the next poll.
        if (!_wakeSent.exchange(true))
            SDL_PushEvent(&event);
    }

    // Declared in the order of need: video before the window, the window before its renderer, and
    // the painter before the events. Destruction runs the other way, so SDL's video closes last.
    Video _video;
    sdl::Window _window;
    sdl::Renderer _renderer;
    Painter _painter;
    WindowEvents _events;
    std::chrono::steady_clock::time_point _frameStart;
    std::atomic<bool> _wakeSent = false;
    bool _keepsScreenOn = false;
};

Window::Window(Application& application, const WindowOptions& options)
    : _impl(std::make_unique<Impl>(application, options)) {}

Window::~Window() = default;

void Window::runFrame() {
    _impl->runFrame();
}

void Window::waitForWork() {
    _impl->waitForWork();
}

Image Window::capture() {
    return _impl->capture();
}

int Window::getDrawnFrameCount() const {
    return _impl->drawnFrames;
}

bool runInWindow(Application& application, const WindowOptions& options) {
    Window window(application, options);
    audio().openDevice();
    if (!hasUrlOpener())
        setUrlOpener(systemUrlOpener()); // SDL's own reports success even when nothing could open the address.

    const bool launched = application.applicationDidFinishLaunching();
    // A failed launch skips the loop but still goes through the shutdown, which happens while the
    // window exists.
    while (launched && !mainLoop().isQuitting()) {
        window.runFrame();
        window.waitForWork();
    }
    mainLoop().shutDown();
    audio().closeDevice();
    return launched;
}

} // namespace engine
