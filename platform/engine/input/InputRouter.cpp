/*
 * Each touch, wheel turn or key release builds a fresh list of listeners, front to back, and walks
 * it until something stops it. The list is a snapshot, so listeners may come and go during the
 * calls; Route::open() checks each one again when its turn comes. A touch's beginning fills
 * _claims, and its later phases go to those claims alone. Typed text and key presses skip the list
 * and go straight to the text receiver.
 */
#include "engine/input/InputRouter.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

InputRouter& input() {
    return immortal<InputRouter>();
}

// Null when the node is gone or inactive or its listener was removed, perhaps by a listener called
// earlier in the same walk.
Node* InputRouter::Route::open() const {
    Node* target = node;
    if (!target || !target->isActive() || listener->removed)
        return nullptr;
    FramePool::keep(target);
    return target;
}

// Relies on _children being sorted by rising _z. Children at -1, 0 and 2 give the order 2, 0, the
// node itself, -1, the reverse of drawing back to front.
void InputRouter::collect(Node* node, std::vector<Route>& routes) {
    auto child = node->_children.rbegin();
    for (; child != node->_children.rend() && (*child)->_z >= 0; ++child)
        collect(*child, routes);
    for (const auto& listener : node->_listeners)
        routes.push_back({node, listener});
    for (; child != node->_children.rend(); ++child)
        collect(*child, routes);
}

std::vector<InputRouter::Route> InputRouter::frontToBack() {
    std::vector<Route> routes;
    std::vector<Node*> roots = scenes().getRoots();
    std::ranges::reverse(roots);
    for (Node* root : roots) {
        const auto first = std::ssize(routes);
        collect(root, routes);
        // Sorts within one root only, so a high global z never lifts a node above another root.
        // Stability keeps the tree's order among equals.
        std::stable_sort(routes.begin() + first, routes.end(), [](const Route& a, const Route& b) {
            return a.node->getGlobalZOrder() > b.node->getGlobalZOrder();
        });
    }
    return routes;
}

Touch InputRouter::touchAt(Vec2 location) {
    Touch touch;
    touch.location = location;
    // Moves _last on, so each Touch's delta() covers just the step since the one before.
    touch.previousLocation = std::exchange(_last, location);
    touch.startLocation = _start;
    return touch;
}

void InputRouter::deliver(const std::vector<Route>& routes, Phase phase, Touch touch) {
    for (const Route& route : routes) {
        touch.target = route.open();
        // The route shares ownership of the listener, so the handler outlives its own removal
        // during the call.
        if (const auto& handler = (*route.listener->touch).*phase; handler && touch.target && !touch.isStopped())
            handler(touch);
    }
}

void InputRouter::touchDown(Vec2 location) {
    cancelTouch();
    if (_textReceiver && !_textReceiver->coversWorldPoint(location))
        _textReceiver->endEditing();

    // Both are set before touchAt(), which makes the first delta() zero.
    _start = _last = location;
    _swallowed = false;
    Touch touch = touchAt(location);
    const Node* swallower = nullptr;
    for (const Route& route : frontToBack()) {
        const std::optional<TouchListener>& listener = route.listener->touch;
        Node* node = listener ? route.open() : nullptr;
        // Once a touch is swallowed, only ancestors of the swallower that watch their descendants
        // are still asked.
        if (!node || (swallower && !(listener->watchesDescendants && swallower->isDescendantOf(node))))
            continue;
        touch.target = node;
        if (!listener->began || listener->began(touch)) {
            // Recorded after `began` returns, so a takeOverTouch() made inside it affects earlier
            // claims only.
            _claims.push_back(route);
            if (listener->swallows && !std::exchange(_swallowed, true))
                swallower = node;
        }
        if (touch.isStopped())
            break;
    }
}

void InputRouter::touchMove(Vec2 location) {
    // Works on a copy, because a handler may call takeOverTouch() or cancelTouch() and change
    // _claims during the walk.
    deliver(std::vector(_claims), &TouchListener::moved, touchAt(location));
}

void InputRouter::touchUp(Vec2 location) {
    // The claims are emptied before the handlers run, so a cancelTouch() made by one of them finds
    // nothing left to cancel.
    deliver(std::exchange(_claims, {}), &TouchListener::ended, touchAt(location));
}

void InputRouter::cancelTouch() {
    deliver(std::exchange(_claims, {}), &TouchListener::cancelled, touchAt(_last));
}

void InputRouter::takeOverTouch(const Node* keeper) {
    std::vector<Route> losers;
    // _claims holds just the keeper's routes again before any loser is told, so handlers already
    // see the new state.
    for (Route& claim : std::exchange(_claims, {}))
        (claim.node == keeper ? _claims : losers).push_back(std::move(claim));
    deliver(losers, &TouchListener::cancelled, touchAt(_last));
}

void InputRouter::turnWheel(Vec2 location, Vec2 notches) {
    const Node* blocker = nullptr;
    for (const Route& route : frontToBack()) {
        const std::optional<TouchListener>& listener = route.listener->touch;
        const Node* node = listener ? route.open() : nullptr;
        // Behind a blocker only its ancestors are asked, which lets a list scroll while the
        // pointer is over a button inside it.
        if (!node || (blocker && !blocker->isDescendantOf(node)))
            continue;
        if (listener->wheel && listener->wheel(location, notches))
            return;
        if (!listener->wheel && listener->swallows && node->isShown() && node->containsWorldPoint(location))
            blocker = node;
    }
}

void InputRouter::pressKey(Key key) {
    if (_textReceiver)
        _textReceiver->pressKey(key);
}

void InputRouter::releaseKey(Key key) {
    if (_textReceiver) {
        if (key == Key::Back)
            _textReceiver->endEditing();
        return;
    }
    KeyEvent event;
    event.key = key;
    for (const Route& route : frontToBack()) {
        event.target = route.listener->key ? route.open() : nullptr;
        if (event.target)
            route.listener->key(event);
        if (event.isStopped())
            return;
    }
}

void InputRouter::typeText(std::string_view text) {
    if (_textReceiver)
        _textReceiver->insertText(text);
}

void InputRouter::setTextReceiver(TextReceiver* receiver) {
    // Null skips this call, so a receiver can sign off from within its own endEditing() without
    // being called again.
    if (receiver && _textReceiver && receiver != _textReceiver)
        _textReceiver->endEditing();
    _textReceiver = receiver;
}

} // namespace engine
