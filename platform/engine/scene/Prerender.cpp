#include "engine/scene/Prerender.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Footprint.h"
#include "engine/host/View.h"
#include "engine/scene/Node.h"

namespace engine {

void prerender(Node& node) {
    Canvas canvas({{}, visibleSize()});
    node.visit(canvas);
    // The host draws on a surface of the frame's size; a window resized since then draws at other sizes, and this is
    // only wasted.
    const Size frame = view().getFrameSize();
    const Viewport viewport(visibleSize(), static_cast<int>(frame.width), static_cast<int>(frame.height));
    for (const DrawCommand& command : canvas.finish()) {
        if (!command.picture || command.mask)
            continue;
        const PixelRect size = Footprint(command.placement, viewport).uprightSize();
        command.picture->render(size.width, size.height);
    }
}

} // namespace engine
