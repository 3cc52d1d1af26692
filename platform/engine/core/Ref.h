// Reference counting: the counted base, the owning and the weak handle, and the factory. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    /// The second step of make(): virtual calls work here, and false makes it return null.
    virtual bool init() { return true; }

    int getReferenceCount() const { return _references; }

protected:
    RefCounted() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    friend struct FramePool;

    void retain() { ++_references; }
    void release();
    std::shared_ptr<const bool> lifeSign() const;

    /// Starts with the maker's own reference, so that a constructor may attach `this` and detach it again.
    int _references = 1;
    mutable std::shared_ptr<bool> _alive;
};

/// The references that last until the current frame ends.
struct FramePool {
    /// Takes over the reference that a new object starts with.
    static void adopt(RefCounted* object);
    static void keep(RefCounted* object);
    static void drain();
};

/// Constructs and initialises a T. It dies at the end of the frame unless a parent or a Ref has taken it by then.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    RefCounted* counted = object;
    FramePool::adopt(counted);
    return counted->init() ? object : nullptr;
}

/// Keeps an object alive. Converts to and from a plain pointer. T may be incomplete where a Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _counted(object) {
        if (_counted)
            _counted->retain();
    }
    Ref(const Ref& other) : _object(other._object), _counted(other._counted) {
        if (_counted)
            _counted->retain();
    }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (_counted)
            _counted->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    void swap(Ref& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* _object = nullptr;
    RefCounted* _counted = nullptr;
};

/// A pointer that turns null when the object dies. Other threads may carry one, but only the main thread reads it.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _object(object), _alive(object ? object->RefCounted::lifeSign() : nullptr) {}

    T* get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

/// `function`, made to do nothing once `owner` has died: for downloads, server replies and queued steps.
template <class Function>
auto guarded(RefCounted* owner, Function function) {
    return [weak = Weak<RefCounted>(owner), function = std::move(function)](auto&&... args) mutable {
        if (RefCounted* alive = weak) {
            FramePool::keep(alive);
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace engine
