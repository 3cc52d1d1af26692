// The area that the game is laid out in.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

struct GLAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamples = 0;
};

/// Which side of the design size is kept; the other follows the frame's shape.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

class View {
public:
    static constexpr Size kDefaultFrameSize{640, 960};

    /// The host's window opens the view before the launch.
    void open(std::string title, Size frameSize = kDefaultFrameSize);
    bool isOpen() const { return _open; }
    const std::string& getTitle() const { return _title; }
    /// The window's first size. Resizing it later only scales and letterboxes the picture.
    Size getFrameSize() const { return _frameSize; }

    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// In points, from (0, 0). The frame's size until a design resolution is set.
    Size getVisibleSize() const { return _visibleSize; }

    void setGLAttributes(const GLAttributes& attributes) { _glAttributes = attributes; }
    const GLAttributes& getGLAttributes() const { return _glAttributes; }
    void setKeepScreenOn(bool keepOn) { _keepsScreenOn = keepOn; }
    bool keepsScreenOn() const { return _keepsScreenOn; }

private:
    bool _open = false;
    std::string _title;
    Size _frameSize = kDefaultFrameSize;
    Size _visibleSize = kDefaultFrameSize;
    GLAttributes _glAttributes;
    bool _keepsScreenOn = false;
};

View& view();

/// Also the size of the window, as the game sees it.
inline Size visibleSize() {
    return view().getVisibleSize();
}

} // namespace engine
