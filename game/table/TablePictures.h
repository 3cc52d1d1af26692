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
/// For a table that comes before the lobby's steps have gone through them: starts decoding at once every picture that
/// they haven't reached.
void hurry();
/// The textures have been dropped, and with them what was prepared: it is all to be prepared again.
void forget();
/// After hurry(): whether all that prepare() goes through is ready, decoded and stretched. Each call collects what the
/// thread has finished, and once all is decoded makes one stretch that is still to be made, on the calling thread; that
/// call still says false, so that the stretch has a frame of its own.
bool ready();

} // namespace tablePictures
