// The desktop window, and the call that runs a game in it.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class Application;
class Image;

struct WindowOptions {
    std::string title{};
    /// Without one, a portrait window that fits the display.
    std::optional<Size> size{};
    /// A picture file, if any.
    std::string icon{};
};

/// No window could be opened. The text is one line, for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Resizable and letterboxed. The mouse is the finger, Escape the back key, minimising the background.
/// It uses a GPU when there is one; the environment's SDL_RENDER_DRIVER overrides that.
class Window {
public:
    /// Opens view() too. Throws WindowError.
    Window(Application& application, const WindowOptions& options);
    ~Window();

    /// Runs one frame on the events that have come, and draws it if it differs from the last.
    void runFrame();
    /// Sleeps until the next frame is due, or an event or a queued function comes.
    void waitForWork();

    Image capture();
    int getDrawnFrameCount() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

/// Opens a window, launches the application and runs it until the window is closed, SIGTERM or SIGINT comes, or the
/// game quits. Every scene is gone when it returns. False when the launch failed. Throws WindowError.
bool runInWindow(Application& application, const WindowOptions& options);

} // namespace engine
