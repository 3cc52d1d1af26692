// Borrowed listeners, told in the order in which they were added.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace base {

template <class Listener>
class ListenerList {
public:
    /// Null and a listener that is already there are ignored.
    void add(Listener* listener) {
        if (listener && !contains(listener))
            _listeners.push_back(listener);
    }

    void remove(Listener* listener) { std::erase(_listeners, listener); }
    void clear() { _listeners.clear(); }
    bool contains(const Listener* listener) const {
        return std::ranges::find(_listeners, listener) != _listeners.end();
    }
    bool empty() const { return _listeners.empty(); }

    /// Calls a member, or a function of the listener. A listener may add or remove listeners meanwhile.
    template <class Function, class... Args>
    void notify(Function function, const Args&... args) const {
        for (Listener* listener : std::vector(_listeners))
            if (contains(listener))
                std::invoke(function, listener, args...);
    }

private:
    std::vector<Listener*> _listeners;
};

} // namespace base
