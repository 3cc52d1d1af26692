/*
 * Holds the one view and derives the visible size from the frame's shape.
 */
#include "engine/host/View.h"

#include "engine/core/Immortal.h"

namespace engine {

View& view() {
    return immortal<View>();
}

void View::open(std::string title, Size frameSize) {
    _open = true;
    _title = std::move(title);
    _frameSize = _visibleSize = frameSize;
}

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    // In a frame of 1280 by 720, a fixed width of 640 gives a height of 360.
    if (policy == ResolutionPolicy::FixedWidth)
        size.height = std::round(size.width * _frameSize.height / _frameSize.width);
    else
        size.width = std::round(size.height * _frameSize.width / _frameSize.height);
    _visibleSize = size;
}

} // namespace engine
