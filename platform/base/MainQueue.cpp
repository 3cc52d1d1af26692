/*
 * Passes functions from any thread to the one that drains the queue, with one mutex over the
 * waiting list and the waker. drain() first takes the whole list and then runs it with the mutex
 * released, so a running function may itself post.
 */
#include "base/MainQueue.h"

#include <mutex>
#include <utility>

namespace base {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<MainQueue::Function> waiting;
    MainQueue::Function wake;
};

Queue& queue() {
    static auto* instance = new Queue; // Never destroyed: another thread may post while the process ends.
    return *instance;
}

} // namespace

void MainQueue::post(Function function) {
    if (!function)
        return;
    const std::lock_guard lock(queue().mutex);
    queue().waiting.push_back(std::move(function));
    // The waker runs while the mutex is held, so it would deadlock if it called back into this
    // queue.
    if (queue().wake)
        queue().wake();
}

std::vector<MainQueue::Function> MainQueue::takeAll() {
    const std::lock_guard lock(queue().mutex);
    return std::exchange(queue().waiting, {});
}

std::size_t MainQueue::drain() {
    std::vector<Function> functions = takeAll();
    for (Function& function : functions)
        std::exchange(function, nullptr)(); // Its captures die before the next one runs.
    return functions.size();
}

bool MainQueue::empty() {
    const std::lock_guard lock(queue().mutex);
    return queue().waiting.empty();
}

void MainQueue::setWaker(Function wake) {
    const std::lock_guard lock(queue().mutex);
    queue().wake = std::move(wake);
}

} // namespace base
