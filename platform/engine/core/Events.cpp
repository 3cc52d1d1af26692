/*
 * Delivers named events to listeners, which may add or remove listeners while they run. Entries
 * are shared, so dispatch() can walk a copy of the list and one that removes itself stays alive
 * until its call is over.
 */
#include "engine/core/Events.h"

#include "engine/core/Extract.h"
#include "engine/core/Immortal.h"

#include <algorithm>

namespace engine {

Events& events() {
    return immortal<Events>();
}

Events::Id Events::listen(std::string_view name, Listener listener) {
    _entries.push_back(std::make_shared<Entry>(Entry{++_lastId, std::string(name), std::move(listener)}));
    return _lastId;
}

Events::Id Events::listenOnce(std::string_view name, std::function<void()> listener) {
    // Foretells the id that listen() is about to give, since the listener needs it to remove
    // itself.
    return listen(name, [this, id = _lastId + 1, listener = std::move(listener)](void*) {
        // Goes first, so that dispatching the same event from within the listener doesn't run it
        // again.
        remove(id);
        listener();
    });
}

void Events::remove(Id id) {
    extractIf(_entries, [&](const Entry& entry) { return entry.id == id; });
}

void Events::removeAll(std::string_view name) {
    extractIf(_entries, [&](const Entry& entry) { return entry.name == name; });
}

bool Events::hasListeners(std::string_view name) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->name == name; });
}

void Events::dispatch(std::string_view name, void* data) {
    // The copy leaves out listeners added meanwhile, and the search in the real list skips those
    // removed meanwhile.
    for (const auto& entry : std::vector(_entries))
        if (entry->name == name && std::ranges::find(_entries, entry) != _entries.end())
            entry->listener(data);
}

void Events::clear() {
    // The list is already empty when the callbacks are destroyed, so their captures may call back
    // into it.
    extractIf(_entries, [](const Entry&) { return true; });
}

} // namespace engine
