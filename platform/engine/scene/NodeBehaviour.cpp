// A node's actions, ticks and listeners.
#include "engine/action/ActionManager.h"
#include "engine/core/Extract.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::runAction(const Action& action, int tag) {
    actions().start(this, action, tag);
}

// The wait is itself an action, so hasAction(tag) sees it, and stopActionByTag(tag) or
// stopAllActions() cancels the call before it happens.
void Node::runAfter(float seconds, std::function<void()> function, int tag) {
    runAction(act::sequence(act::delay(seconds), act::call(std::move(function))), tag);
}

void Node::stopAllActions() {
    actions().stop(this);
}

void Node::stopActionByTag(int tag) {
    actions().stop(this, tag);
}

bool Node::hasAction(int tag) const {
    return actions().count(this, tag) > 0;
}

int Node::getNumberOfRunningActions() const {
    return actions().count(this);
}

void Node::schedule(std::string_view key, float interval, Tick tick) {
    scheduler().add(this, this, key, interval, false, std::move(tick));
}

void Node::scheduleOnce(std::string_view key, float delay, Tick tick) {
    scheduler().add(this, this, key, delay, true, std::move(tick));
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

void Node::post(std::function<void()> function) {
    Scheduler::runOnMainThread(guarded(this, std::move(function)));
}

// One counter serves all nodes and starts at 1, so listeners of different nodes don't share an id,
// and a removed one's id isn't given out again.
ListenerId Node::addListener(NodeListener listener) {
    static ListenerId lastId = 0;
    listener.id = ++lastId;
    // Marks a listener added while this node's onEnter() runs. The next enter() drops it, so an
    // onEnter() that adds it each time doesn't pile up copies.
    listener.fromEntry = _inOnEnter;
    _listeners.push_back(std::make_shared<NodeListener>(std::move(listener)));
    return lastId;
}

ListenerId Node::addTouchListener(TouchListener listener) {
    return addListener({.touch = std::move(listener), .key = {}});
}

ListenerId Node::addKeyListener(KeyListener listener) {
    return addListener({.touch = {}, .key = std::move(listener)});
}

ListenerId Node::swallowTouches() {
    return addTouchListener({});
}

// A tap must begin and end on the shown node: the hit test runs again at the end because the touch
// may have moved off, or the node been hidden, in the meantime. With an empty function the touches
// are still tested, but nothing is called.
ListenerId Node::addTapListener(std::function<void()> tapped) {
    const auto hits = [this](const Touch& touch) { return isShown() && containsWorldPoint(touch.location); };
    const auto ended = [hits, tapped = std::move(tapped)](const Touch& touch) {
        if (hits(touch) && tapped)
            tapped();
    };
    return addTouchListener({.began = hits, .ended = ended, .wheel = ignoreWheel});
}

ListenerId Node::addBackKeyListener(std::function<void()> back) {
    return addKeyListener([back = std::move(back)](KeyEvent& event) {
        // Stops the event whatever its key, so keys other than Back go no further either.
        event.stopPropagation();
        if (event.key == Key::Back && back)
            back();
    });
}

// The flag tells whoever still shares the listener that it has left the list.
void Node::removeListener(ListenerId id) {
    for (const auto& listener : extractIf(_listeners, [id](const NodeListener& other) { return other.id == id; }))
        listener->removed = true;
}

void Node::removeAllListeners(bool ofDescendantsToo) {
    for (const auto& listener : std::exchange(_listeners, {}))
        listener->removed = true;
    if (ofDescendantsToo)
        for (Node* child : getChildren())
            child->removeAllListeners(true);
}

} // namespace engine
