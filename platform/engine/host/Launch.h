// Starting another program beside the game, without waiting for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Starts `command[0]`, looked up on PATH, with the rest as its arguments; no shell reads them. Returns at once.
/// `ended` hears whether the program ran and exited with 0: at once when it can't start, otherwise from a thread of
/// its own that waits for it. It may be empty.
void launchProgram(const std::vector<std::string>& command, std::function<void(bool succeeded)> ended);

} // namespace engine
