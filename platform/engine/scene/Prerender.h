// Renders what a node will show before it is first shown.
#pragma once

namespace engine {

class Node;

/// Renders each picture that `node` and its descendants draw, at the pixels that it would cover on this screen as the
/// node stands now, and drops the result: the pictures that keep their renderings, such as the stretches of pictures
/// kept for a screen to come, then have them before that screen's first frame. The node needn't be in a scene.
void prerender(Node& node);

} // namespace engine
