// The home of the engine's singletons.
#pragma once

namespace engine {

/// The one T, never destroyed: nodes and threads still call the engine while the process ends.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
