// Turns SDL's events into touches, keys and the application's life cycle. For the engine's own sources only.
#pragma once

#include "engine/graphics/Painter.h"

namespace engine {

class Application;

class WindowEvents {
public:
    WindowEvents(Application& application, SDL_Window* window, Painter& painter)
        : _application(application), _window(window), _painter(painter) {}

    /// Handles every event that has come.
    void poll();
    bool isInBackground() const { return _inBackground; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void setInBackground(bool inBackground);
    Vec2 toWorld(int x, int y) const;

    Application& _application;
    SDL_Window* _window;
    Painter& _painter;
    Vec2 _pointer;
    bool _touching = false;
    /// Escape went down in this window, and not in one that it has just closed.
    bool _backKeyDown = false;
    bool _inBackground = false;
};

} // namespace engine
