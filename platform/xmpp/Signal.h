// Signals and the objects that receive them.
#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace sigslot {

/// A receiver is called on the emitting thread, and must not be destroyed on another one meanwhile.
struct single_threaded {};

/// The base of a receiver. Its connections end with it.
template <class Policy = single_threaded>
class has_slots {
public:
    /// Expires with this object.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }

protected:
    has_slots() = default;
    ~has_slots() = default;
    // A copy starts without connections.
    has_slots(const has_slots&) {}
    has_slots& operator=(const has_slots&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

/// Calls its slots in the order they were connected. A slot may connect, disconnect, and destroy any receiver or the
/// signal itself: what is gone is not called, and what is new waits for the next emit. Connecting on one thread while
/// another emits is safe.
template <class... Arguments>
class signal {
public:
    using Function = std::function<void(Arguments...)>;

    signal() = default;
    signal(const signal&) = delete;
    signal& operator=(const signal&) = delete;
    ~signal() { disconnectAll(); }

    /// Calls a member function of `receiver`, or any other callable, for as long as `receiver` lives.
    template <class Receiver, class Callable>
    requires std::derived_from<Receiver, has_slots<>>
    void connect(Receiver* receiver, Callable callable) {
        const has_slots<>* owner = receiver;
        if constexpr (std::is_member_function_pointer_v<Callable>)
            add(std::bind_front(callable, receiver), owner, owner->lifetime());
        else
            add(std::move(callable), owner, owner->lifetime());
    }

    /// Calls `function` for as long as the signal lives.
    void connect(Function function) { add(std::move(function), nullptr, {}); }

    void disconnect(const has_slots<>* receiver) {
        update([receiver](const Slot& slot) { return slot.owner == receiver; }, nullptr);
    }

    void disconnectAll() {
        update([](const Slot&) { return true; }, nullptr);
    }

    void operator()(Arguments... arguments) const {
        const std::shared_ptr<const Slots> slots = snapshot();
        if (!slots)
            return;
        for (const auto& slot : *slots) {
            if (slot->isLive())
                slot->function(arguments...);
        }
    }

private:
    struct Slot {
        Function function;
        const has_slots<>* owner = nullptr;
        std::weak_ptr<const void> ownerLifetime;
        std::atomic<bool> connected = true;

        bool isLive() const { return connected && !(owner && ownerLifetime.expired()); }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void add(Function function, const has_slots<>* owner, std::weak_ptr<const void> ownerLifetime) {
        auto slot = std::make_shared<Slot>();
        slot->function = std::move(function);
        slot->owner = owner;
        slot->ownerLifetime = std::move(ownerLifetime);
        update([](const Slot&) { return false; }, std::move(slot));
    }

    /// The list is replaced, never changed, so an emit under way keeps the one it began with.
    template <class Predicate>
    void update(Predicate drops, std::shared_ptr<Slot> added) {
        std::shared_ptr<const Slots> old; // Released after the lock: a closure's destructor may come back here.
        const std::lock_guard lock(_mutex);
        old = std::move(_slots);
        Slots kept;
        if (old) {
            for (const auto& slot : *old) {
                if (drops(*slot))
                    slot->connected = false;
                else if (slot->isLive())
                    kept.push_back(slot);
            }
        }
        if (added)
            kept.push_back(std::move(added));
        if (!kept.empty())
            _slots = std::make_shared<const Slots>(std::move(kept));
    }

    std::shared_ptr<const Slots> snapshot() const {
        const std::lock_guard lock(_mutex);
        return _slots;
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const Slots> _slots;
};

} // namespace sigslot
