// Hands touches, keys and typed text to the nodes on screen, front to back.
#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// What typed text goes to.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(std::string_view text) = 0;
    /// An editing key went down.
    virtual void pressKey(Key key) = 0;
    virtual void endEditing() = 0;
    /// A touch anywhere else ends the editing.
    virtual bool coversWorldPoint(Vec2 point) const = 0;
};

/// One listener of a node.
struct NodeListener {
    ListenerId id = 0;
    std::optional<TouchListener> touch;
    KeyListener key;
    /// Its node's onEnter() added it, and will add it again on the next entry.
    bool fromEntry = false;
    bool removed = false;
};

/// The window feeds it, and so do tests. Points are in world space.
class InputRouter {
public:
    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void cancelTouch();
    void turnWheel(Vec2 location, Vec2 notches);
    void pressKey(Key key);
    /// While text is being edited, the back key only ends the editing.
    void releaseKey(Key key);
    void typeText(std::string_view text);

    /// Cancels the current touch for every node but `keeper`.
    void takeOverTouch(const Node* keeper);
    /// Whether a listener has swallowed the touch that is beginning.
    bool isTouchSwallowed() const { return _swallowed; }

    /// Ends the editing of the previous one. Null is none.
    void setTextReceiver(TextReceiver* receiver);
    TextReceiver* getTextReceiver() const { return _textReceiver; }

private:
    struct Route {
        Weak<Node> node;
        std::shared_ptr<NodeListener> listener;

        /// The node, kept until the frame ends, if the listener is to be called now.
        Node* open() const;
    };
    using Phase = std::function<void(Touch&)> TouchListener::*;

    static std::vector<Route> frontToBack();
    static void collect(Node* node, std::vector<Route>& routes);
    Touch touchAt(Vec2 location);
    static void deliver(const std::vector<Route>& routes, Phase phase, Touch touch);

    std::vector<Route> _claims;
    Vec2 _start;
    Vec2 _last;
    bool _swallowed = false;
    TextReceiver* _textReceiver = nullptr;
};

InputRouter& input();

} // namespace engine
