/*
 * Drains SDL's event queue and passes what it finds to the input router, the painter, the main
 * loop and the application. Mouse positions become world points first, and the latest is kept
 * because a wheel event is delivered at the pointer's last known place. Two flags pair presses
 * with releases, one for the touch and one for the back key, so a release whose press was not
 * taken here goes no further.
 */
#include "engine/host/WindowEvents.h"

#include "engine/host/Application.h"
#include "engine/host/MainLoop.h"
#include "engine/host/View.h"
#include "engine/input/InputRouter.h"

#include <utility>

namespace engine {
namespace {

Key toKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_v:
        // KMOD_CTRL matches either Ctrl key. A plain V gives None, because typed characters arrive
        // separately as SDL_TEXTINPUT.
        return key.mod & KMOD_CTRL ? Key::Paste : Key::None;
    default:
        return Key::None;
    }
}

} // namespace

void WindowEvents::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // SDL reports SIGTERM and SIGINT this way too.
        return mainLoop().quit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_RENDER_DEVICE_RESET:
        return _painter.dropTextures();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(event.button);
    case SDL_MOUSEMOTION:
        // Kept up to date with no button down too, since SDL_MOUSEWHEEL below reads it.
        _pointer = toWorld(event.motion.x, event.motion.y);
        if (_touching)
            input().touchMove(_pointer);
        return;
    case SDL_MOUSEWHEEL:
        return input().turnWheel(_pointer, {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT:
        return input().typeText(event.text.text);
    case SDL_KEYDOWN:
        // Or-ing keeps the flag up when another key goes down before the back key is let go.
        _backKeyDown |= toKey(event.key.keysym) == Key::Back;
        return input().pressKey(toKey(event.key.keysym));
    case SDL_KEYUP:
        // A phone has no other key, and some screens close on any.
        if (toKey(event.key.keysym) == Key::Back && std::exchange(_backKeyDown, false))
            input().releaseKey(Key::Back);
        return;
    default:
        return;
    }
}

void WindowEvents::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so this ends the background as well. If there
    // was none to end, setInBackground() returns at once.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _painter.invalidate();
        return setInBackground(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return _painter.invalidate();
    default:
        return;
    }
}

void WindowEvents::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    _pointer = toWorld(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press on the letterbox bars starts no touch, and dragging from there into the picture
        // doesn't start one later.
        _touching = Rect({}, visibleSize()).contains(_pointer);
        if (_touching)
            input().touchDown(_pointer);
    } else if (std::exchange(_touching, false)) {
        // Sent wherever the pointer is by now, even outside the visible area, so that a touch that
        // began also ends.
        input().touchUp(_pointer);
    }
}

void WindowEvents::setInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground)
        return;
    if (!inBackground)
        return _application.applicationWillEnterForeground();
    // Lowered so that the button's later release sends no touchUp() for a touch that has been
    // cancelled. Listeners hear of the cancelling before the application hears of the background.
    _touching = false;
    input().cancelTouch();
    _application.applicationDidEnterBackground();
}

Vec2 WindowEvents::toWorld(int x, int y) const {
    // The pointer is measured in the window's own units, which on a HiDPI display are not pixels.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // The half aims at the middle of the unit: in a window 100 units wide, x runs from 0.5 to
    // 99.5. The size is read anew for each point, so resizing needs no bookkeeping here.
    return Viewport(visibleSize(), width, height).transform.inverse().apply({x + 0.5, y + 0.5});
}

} // namespace engine
