// Custom events: named announcements within the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Listeners run in the order of their adding. One that is added during a dispatch waits for the next.
class Events {
public:
    using Id = int;
    using Listener = std::function<void(void* data)>;

    Id listen(std::string_view name, Listener listener);
    /// Removed just before it runs.
    Id listenOnce(std::string_view name, std::function<void()> listener);
    void remove(Id id);
    /// Called from a listener, it also keeps the later ones of that name from running.
    void removeAll(std::string_view name);
    bool hasListeners(std::string_view name) const;

    void dispatch(std::string_view name, void* data = nullptr);
    void clear();

private:
    struct Entry {
        Id id;
        std::string name;
        Listener listener;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    Id _lastId = 0;
};

Events& events();

} // namespace engine
