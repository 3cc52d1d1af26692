#include "sdk/device/GameHooks.h"

#include <mutex>

namespace ulmek {
namespace {

struct Hooks {
    std::mutex mutex;
    SessionHooks session;
    AppHooks app;
};

Hooks& hooks() {
    static Hooks& instance = *new Hooks; // Never destroyed: singletons take their hooks back at exit.
    return instance;
}

} // namespace

void setSessionHooks(SessionHooks session) {
    const std::lock_guard lock(hooks().mutex);
    hooks().session = std::move(session);
}

SessionHooks sessionHooks() {
    const std::lock_guard lock(hooks().mutex);
    return hooks().session;
}

void setAppHooks(AppHooks app) {
    const std::lock_guard lock(hooks().mutex);
    hooks().app = std::move(app);
}

AppHooks appHooks() {
    const std::lock_guard lock(hooks().mutex);
    return hooks().app;
}

} // namespace ulmek
