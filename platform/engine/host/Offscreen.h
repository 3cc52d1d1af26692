// Draws frames into memory, with SDL's software renderer and no display.
#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"

namespace engine {

class Offscreen {
public:
    /// In pixels. The visible area is fitted into it.
    Offscreen(int width, int height);
    ~Offscreen();

    /// Paints what the screen shows now. False when that is what it showed the last time, and nothing was done.
    bool draw();
    /// Makes the next draw() paint everything.
    void invalidate();
    /// Draws, and returns the frame.
    Image capture();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
