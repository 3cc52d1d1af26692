/*
 * Holds the installed backend behind a lock and forwards static calls to it.
 */
#include "java/Java.h"

#include <mutex>

namespace java {
namespace {

std::mutex backendMutex;

std::shared_ptr<Backend>& installedBackend() {
    static auto& installed = *new std::shared_ptr<Backend>; // Never destroyed: at exit, the JVM takes no more calls.
    return installed;
}

} // namespace

void setBackend(std::shared_ptr<Backend> backend) {
    const std::lock_guard lock(backendMutex);
    // The old backend leaves in the parameter, so it is released after the lock.
    installedBackend().swap(backend);
}

std::shared_ptr<Backend> backend() {
    const std::lock_guard lock(backendMutex);
    return installedBackend();
}

std::optional<Value> callStatic(const Method& method, const Arguments& arguments) {
    // This copy keeps the backend alive during the call, which runs without the lock.
    const std::shared_ptr<Backend> target = backend();
    return target ? target->callStatic(method, arguments) : std::nullopt;
}

} // namespace java
