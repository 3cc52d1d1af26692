// What a table draws in its first seconds, so that the lobby can have it decoded before the table comes.
#pragma once

namespace tablePictures {

/// Starts decoding them on a thread of their own; those already decoded are only kept longer.
void prepare();

} // namespace tablePictures
