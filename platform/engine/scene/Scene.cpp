/*
 * Keeps requests apart from their effect: push(), replace() and the pops alter only the stack, and
 * applyChange() later brings the running scene in line with its top. The old scene leaves and is
 * released, and the frame pool is drained, before the new one enters. The overlay lies outside the
 * stack and outlasts these changes.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Immortal.h"
#include "engine/host/MainLoop.h"
#include "engine/host/View.h"

#include <algorithm>
#include <limits>

namespace engine {

Scene* Scene::create(Node* screen) {
    Scene* scene = make<Scene>();
    scene->addChild(screen);
    return scene;
}

Scene::Scene() : _backdrop(Node::create()) {
    setContentSize(visibleSize());
    setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorForPosition(true);
    // The lowest possible z keeps the backdrop at index 0; even a child of equal z is inserted
    // after it.
    addChild(_backdrop, std::numeric_limits<int>::min());
}

void Scene::removeAllChildren(bool cleanup) {
    for (Node* child : getChildren())
        if (child != _backdrop)
            removeChild(child, cleanup);
}

SceneStack& scenes() {
    return immortal<SceneStack>();
}

void SceneStack::push(Scene* scene) {
    if (scene)
        _stack.emplace_back(scene);
}

void SceneStack::replace(Scene* scene) {
    if (!scene)
        return;
    if (!_stack.empty()) {
        FramePool::keep(_stack.back());
        _stack.pop_back();
    }
    push(scene);
}

// On an empty stack this asks for level -1, which does nothing.
void SceneStack::pop() {
    popToLevel(getDepth() - 1);
}

void SceneStack::popToLevel(int level) {
    if (level < 0 || level >= getDepth())
        return;
    for (; getDepth() > level; _stack.pop_back())
        FramePool::keep(_stack.back());
    if (_stack.empty())
        mainLoop().quit();
}

Node* SceneStack::getOverlay() {
    if (!_overlay) {
        _overlay = Node::create();
        // The overlay has no parent that would enter it.
        _overlay->enter();
    }
    return _overlay;
}

std::vector<Node*> SceneStack::getRoots() const {
    std::vector<Node*> roots{_running.get(), _overlay.get()};
    std::erase(roots, nullptr);
    return roots;
}

// False for an empty stack, so after the last pop the running scene stays until clear().
bool SceneStack::isChangePending() const {
    return !_stack.empty() && _stack.back().get() != _running.get();
}

void SceneStack::applyChange() {
    if (!isChangePending())
        return;
    // What leaves may ask for yet another scene, so the top is only read afterwards. Destructors see that scene as the
    // running one already: they may look for the screen on display, but must not find the dying one.
    Ref<Scene> leaving = _running;
    if (leaving) {
        leaving->leave();
        // A scene still in the stack, such as one that another was pushed over, keeps its actions
        // and ticks for its return.
        if (std::ranges::find(_stack, leaving.get(), &Ref<Scene>::get) == _stack.end())
            leaving->cleanUp();
    }
    _running = _stack.empty() ? nullptr : _stack.back();
    leaving = nullptr;
    FramePool::drain();
    if (_running)
        _running->enter();
}

void SceneStack::clear() {
    for (Node* root : getRoots()) {
        FramePool::keep(root);
        root->leave();
        root->cleanUp();
    }
    _running = nullptr;
    _overlay = nullptr;
    // The member is already empty when the scenes it held are released, so a destructor that asks
    // finds an empty stack.
    std::exchange(_stack, {});
    FramePool::drain();
}

} // namespace engine
