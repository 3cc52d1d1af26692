/*
 * Moves running actions on and takes them out when they end or are stopped. Callbacks may start or
 * stop actions while advance() runs, so it walks a copy of the list, and the state in each entry,
 * not its place in the list, tells the walk and the steps whether to go on.
 */
#include "engine/action/ActionManager.h"

#include "engine/core/Extract.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

using State = ActionRun::State;

ActionManager& actions() {
    return immortal<ActionManager>();
}

void ActionManager::start(Node* node, const Action& action, int tag) {
    _entries.push_back(std::make_shared<Entry>(Entry{{node}, action.instantiate(), tag}));
}

void ActionManager::stop(Node* node, std::optional<int> tag) {
    // The entries have left the list before any step is abandoned. Setting the state also reaches
    // a step that is in the middle of advancing, because it holds a reference to the same run.
    for (const auto& entry : extractIf(_entries, [&](const Entry& entry) { return entry.matches(node, tag); })) {
        entry->run.state = State::Stopped;
        entry->step->abandon(*node);
    }
}

void ActionManager::cleanUp(Node* node) {
    const bool byItself = _advancing && _advancing->run.node == node && _advancing->run.state == State::Running;
    stop(node);
    // Has to follow stop(), which has just set Stopped. The entry is out of the list by now, but
    // the copy in advance() keeps it alive.
    if (byItself)
        _advancing->run.state = State::Finishing;
}

int ActionManager::count(const Node* node, std::optional<int> tag) const {
    return static_cast<int>(
        std::ranges::count_if(_entries, [&](const auto& entry) { return entry->matches(node, tag); }));
}

void ActionManager::advance(float seconds) {
    for (const auto& entry : std::vector(_entries)) {
        if (entry->run.state != State::Running || !entry->run.node->isActive())
            continue;
        FramePool::keep(entry->run.node);
        _advancing = entry.get();
        // Finds nothing to erase if a step has stopped its own action meanwhile.
        if (entry->step->advance(entry->run, seconds))
            std::erase(_entries, entry);
        _advancing = nullptr;
    }
}

float ActionManager::quietTime() const {
    double quiet = kNever;
    for (const auto& entry : _entries)
        if (entry->run.node->isActive())
            quiet = std::min(quiet, entry->step->quietTime());
    return static_cast<float>(quiet);
}

void ActionManager::clear() {
    // Unlike stop(), this abandons no step, so nodes stay as they are at that moment.
    for (const auto& entry : std::exchange(_entries, {}))
        entry->run.state = State::Stopped;
}

} // namespace engine
