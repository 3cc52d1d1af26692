// The one object of a class, made on first use.
#pragma once

#include <memory>
#include <utility>

namespace ulmek {

/// The first call must come from the main thread. The object is not destroyed at exit, where what it uses may be gone.
template <class Self>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static Self* getInstance() {
        if (!_instance)
            _instance = std::make_unique<Self>().release();
        return _instance;
    }

    /// Destroys the object. The next getInstance() makes a new one, as a restart would.
    static void resetInstance() { std::unique_ptr<Self>(std::exchange(_instance, nullptr)).reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline Self* _instance = nullptr;
};

} // namespace ulmek
