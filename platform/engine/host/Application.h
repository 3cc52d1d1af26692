// The base of the game's application object.
#pragma once

namespace engine {

class Application {
public:
    /// The one that exists, or null. It lets a host reach an application that derives privately.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Called before the window opens: the moment for View::setGLAttributes.
    virtual void initGLContextAttrs() {}
    /// False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The window was minimised, or restored. The engine pauses nothing by itself.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
