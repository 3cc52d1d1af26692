// A node's children, and its entering and leaving the screen.
#include "engine/action/ActionManager.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

// Refuses null, the node itself and its ancestors, as the last two would close the tree into a
// cycle. A child that has a parent is moved: it leaves there without cleanup, so its actions and
// ticks stay.
void Node::addChild(Node* child) {
    if (!child || child == this || isDescendantOf(child))
        return;
    child->removeFromParent(false);
    insertByZ(child);
    child->_parent = this;
    child->setParent(this);
    if (_running)
        child->enter();
}

void Node::addChild(Node* child, int z) {
    addPlaced(child, {.z = z});
}

void Node::addChild(Node* child, int z, int tag) {
    addPlaced(child, {.z = z, .tag = tag});
}

// Sets the child up before adding it, because insertByZ() reads its z and its onEnter() may run
// within addChild(). Unset fields leave the child's own values.
void Node::addPlaced(Node* child, const Placement& placement) {
    if (!child)
        return;
    if (placement.at)
        child->setPosition(*placement.at);
    if (placement.anchor) {
        child->setAnchorPoint(*placement.anchor);
        child->setIgnoreAnchorForPosition(false);
    }
    if (placement.scale)
        child->setScale(*placement.scale);
    if (placement.z)
        child->setLocalZOrder(*placement.z);
    if (placement.tag)
        child->setTag(*placement.tag);
    addChild(child);
}

// Keeps _children sorted by z, which the binary search relies on. Equal ones stay in order of
// insertion: a new 0 among 0, 0, 5 goes to index 2.
void Node::insertByZ(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(_children, child->_z, {}, [](Node* node) { return node->_z; });
    _children.insert(place, std::move(child));
}

void Node::removeFromParent(bool cleanup) {
    if (_parent)
        _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this)
        return;
    // The erase below drops the parent's reference while the child is still in use.
    FramePool::keep(child);
    child->leave();
    if (cleanup)
        child->cleanUp();
    if (child->_parent != this) // Its onExit() has removed it already.
        return;
    std::erase(_children, child);
    child->_parent = nullptr;
    child->setParent(nullptr);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    removeChild(findChild(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : getChildren())
        removeChild(child, cleanup);
}

// Looks at direct children only; of several matches the first in z order counts.
Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(_children, tag, [](Node* child) { return child->getTag(); });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](Node* child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

// A copy, so that loops over it withstand changes to _children. The pointers hold no references.
std::vector<Node*> Node::getChildren() const {
    return {_children.begin(), _children.end()};
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return _parent && (_parent == ancestor || _parent->isDescendantOf(ancestor));
}

void Node::setLocalZOrder(int z) {
    _z = z;
    if (!_parent)
        return;
    // Holds the node while it is out of the list. It goes back in after others of the same z, even
    // when its z hasn't changed.
    Ref<Node> self = this;
    std::erase(_parent->_children, this);
    _parent->insertByZ(std::move(self));
}

// Children enter before their parent's onEnter(), while leave() calls onExit() before it turns to
// the children. _running is set first, so a child added meanwhile enters at once through
// addChild().
void Node::enter() {
    if (std::exchange(_running, true))
        return;
    _paused = false;
    // They are not marked as removed, so a touch that one of them has claimed still reaches it.
    std::erase_if(_listeners, [](const auto& listener) { return listener->fromEntry; });

    // Any entry may change the tree: it may even remove this node, or remove and add it again.
    for (Node* child : getChildren())
        if (_running && child->_parent == this)
            child->enter();
    // A node removed during the loop gets neither onEnter() nor, as _entered was still false,
    // onExit(). If it was added again, the nested enter() has called onEnter() already.
    if (!_running || std::exchange(_entered, true))
        return;
    // Restored rather than cleared, because an onEnter() that removes and adds its own node runs a
    // second one inside the first.
    const bool wasInOnEnter = std::exchange(_inOnEnter, true);
    onEnter();
    _inOnEnter = wasInOnEnter;
}

void Node::leave() {
    if (!std::exchange(_running, false))
        return;
    if (std::exchange(_entered, false))
        onExit();
    for (Node* child : getChildren())
        if (!_running && child->_parent == this)
            child->leave();
}

void Node::cleanUp() {
    actions().cleanUp(this);
    unscheduleAll();
    for (Node* child : getChildren())
        child->cleanUp();
}

} // namespace engine
