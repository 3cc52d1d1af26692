// The functions that wait to run on the main thread. The engine's scheduler drains it every frame.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace base {

class MainQueue {
public:
    using Function = std::function<void()>;

    /// From any thread. Never calls `function` itself, not even on the main thread.
    static void post(Function function);

    /// Takes everything that waits, oldest first, in one step.
    static std::vector<Function> takeAll();

    /// Runs what waits now and returns how many ran. What those post waits for the next call.
    static std::size_t drain();

    static bool empty();

    /// `wake` is called on the posting thread after each post, so that an idle main loop can sleep. It must not post.
    static void setWaker(Function wake);
};

} // namespace base
