// What a table draws in its first seconds, so that the lobby can decode and stretch it before the table comes.
#pragma once

#include <cstddef>

namespace tablePictures {

/// How many prepare() goes through.
std::size_t count();
/// Starts decoding the picture of that place in the list on a thread of its own, and collects those that it has
/// finished; one already decoded is only kept longer. The first frame's largest come first, and last their stretches
/// to this screen, on the calling thread.
void prepare(std::size_t index);

} // namespace tablePictures
