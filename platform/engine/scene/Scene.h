// Scenes, and the stack whose top is on display.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen, as large as the visible area. Child 0 is the engine's own; child 1 is the screen.
class Scene : public Node {
public:
    /// With `screen`, if any, as its child.
    static Scene* create(Node* screen = nullptr);
    Scene();

    /// Child 1; null when there is none or it is no T.
    template <class T = Node>
    T* getScreen() const {
        return getChildrenCount() > 1 ? dynamic_cast<T*>(getChildren()[1]) : nullptr;
    }

    /// Leaves the engine's own child.
    void removeAllChildren(bool cleanup = true) override;

private:
    Node* _backdrop;
};

/// The stack changes at once, the running scene only with the next frame: of several requests the last one counts.
/// A replaced scene leaves, and dies unless something holds it, before the new one enters.
class SceneStack {
public:
    /// Null until the first scene has been entered. During its entry a scene is already the running one.
    Scene* getRunningScene() const { return _running; }
    /// The running scene's screen; null when there is none or it is no T.
    template <class T = Node>
    T* getScreen() const {
        return _running ? _running->getScreen<T>() : nullptr;
    }

    void push(Scene* scene);
    /// On an empty stack, the same as push().
    void replace(Scene* scene);
    /// Popping the last scene ends the program.
    void pop();
    /// Leaves `level` scenes. A level at or above the depth does nothing.
    void popToLevel(int level);
    int getDepth() const { return static_cast<int>(_stack.size()); }

    /// Lies over whichever scene runs, for the engine's message box.
    Node* getOverlay();
    /// The running scene and the overlay, as far as they exist, back to front.
    std::vector<Node*> getRoots() const;

    /// The scene that the next frame runs, while that is another one; null otherwise.
    Scene* getPendingScene() const { return isChangePending() ? _stack.back().get() : nullptr; }

    // For the main loop.
    bool isChangePending() const;
    void applyChange();
    void clear();

private:
    std::vector<Ref<Scene>> _stack;
    Ref<Scene> _running;
    Ref<Node> _overlay;
};

SceneStack& scenes();

} // namespace engine
