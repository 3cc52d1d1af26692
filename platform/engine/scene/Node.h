// The element of the scene graph: a place, children, actions, ticks and listeners.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
struct NodeListener;

inline constexpr int kNoTag = -1;

/// What Node::add sets on the child, in this order of fields. What is left out stays as it is.
struct Placement {
    /// An optional point that can be written as {x, y}.
    struct Point : std::optional<Vec2> {
        Point() = default;
        Point(Vec2 point) : std::optional<Vec2>(point) {}
        Point(Number auto x, Number auto y) : Point(Vec2(x, y)) {}
    };

    Point at{};
    /// Counts for the position, even of a layer.
    Point anchor{};
    std::optional<float> scale{};
    std::optional<int> z{};
    std::optional<int> tag{};
};

class Node : public RefCounted {
public:
    static Node* create(Size size = {});
    Node();
    ~Node() override;

    // Place. The position is that of the anchor, in the parent's space, whose origin is its bottom left corner.

    virtual void setPosition(Vec2 position) { _position = position; }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    /// As fractions of the size. The node scales and turns about it.
    void setAnchorPoint(Vec2 anchor) { _anchor = anchor; }
    Vec2 getAnchorPoint() const { return _anchor; }
    /// When set, the position is that of the unscaled bottom left corner. Layers start so.
    void setIgnoreAnchorForPosition(bool ignore) { _ignoresAnchor = ignore; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setScale(float x, float y) { _scale = {x, y}; }
    void setScaleX(float x) { _scale.x = x; }
    void setScaleY(float y) { _scale.y = y; }
    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    /// Scales both axes alike. Does nothing to a node without that extent.
    void scaleToWidth(float width);
    void scaleToHeight(float height);
    /// Degrees, clockwise.
    void setRotation(float degrees) { _rotation = degrees; }
    float getRotation() const { return _rotation; }

    // Size.

    /// Before scale and rotation. Children stay where they are.
    void setContentSize(Size size);
    Size getContentSize() const { return _size; }
    float getWidth() const { return _size.width; }
    float getHeight() const { return _size.height; }
    /// A point of this node's own space, for placing its children.
    Vec2 pointAt(float x, float y) const { return _size.at(x, y); }
    Vec2 getCenter() const { return _size.center(); }
    /// In the parent's space, with scale and rotation.
    Rect getBoundingBox() const;
    float getBoxWidth() const { return getBoundingBox().size.width; }
    float getBoxHeight() const { return getBoundingBox().size.height; }
    Rect getWorldBox() const;

    Transform getTransform() const;
    Transform getWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return getWorldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getWorldTransform().inverse().apply(worldPoint); }
    bool containsWorldPoint(Vec2 worldPoint) const { return Rect({}, _size).contains(toLocal(worldPoint)); }

    // Look.

    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// Tints this node only. The colour's alpha is ignored.
    virtual void setColor(Color color) { _color = color.withAlpha(_color.a); }
    Color getColor() const { return _color.withAlpha(kOpaque); }
    /// 0 to 255. Children keep their own unless it cascades.
    void setOpacity(int opacity);
    int getOpacity() const { return _color.a; }
    /// Makes this node's opacity count for all its descendants too.
    void setCascadeOpacity(bool cascade) { _cascadesOpacity = cascade; }

    // The tree. Children are ordered by z, then by arrival; those of negative z lie under their parent.

    /// Takes the child off a former parent, keeping its actions. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Places the child, adds it and returns it with its type.
    template <std::derived_from<Node> T>
    T* add(T* child, const Placement& placement = {}) {
        addPlaced(child, placement);
        return child;
    }

    /// Clean-up stops the actions and ticks of the node and its descendants. A removed node lives until the frame ends.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    /// The first child of that tag, if any.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);

    /// The first child of that tag; null when there is none or it is no T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    /// A copy, so the loop over it may add and remove.
    std::vector<Node*> getChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    /// Called when the node is added and, with null, when it is removed. It does not attach the node.
    virtual void setParent(Node*) {}
    bool isDescendantOf(const Node* ancestor) const;

    /// Also puts the node last among its siblings of that z.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _z; }
    /// Draws this node, but not its children, over everything of a lower global z; touches follow.
    void setGlobalZOrder(float z) { _globalZ = z; }
    float getGlobalZOrder() const { return _globalZ; }
    virtual void setTag(int tag) { _tag = tag; }
    virtual int getTag() const { return _tag; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }

    // Life on screen. Actions, ticks and listeners only work while the node is active.

    /// In the running scene.
    bool isRunning() const { return _running; }
    bool isActive() const { return _running && !_paused; }
    /// This node only, until resume() or its next entry.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    /// The node has entered the screen, after the children that it had. There is no base work to call.
    virtual void onEnter() {}
    /// The node is leaving the screen, before its children.
    virtual void onExit() {}

    // Actions. One starts in the next frame in which the node is active.

    void runAction(const Action& action, int tag = kNoTag);
    /// A delay and a call, as one action.
    void runAfter(float seconds, std::function<void()> function, int tag = kNoTag);
    void stopAllActions();
    /// Every action of that tag.
    void stopActionByTag(int tag);
    bool hasAction(int tag) const;
    int getNumberOfRunningActions() const;

    // Ticks: see Scheduler.

    void schedule(std::string_view key, float interval, Tick tick);
    void scheduleOnce(std::string_view key, float delay, Tick tick);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    /// Queues `function` on the main thread; dropped if this node has died by then.
    void post(std::function<void()> function);

    // Listeners live as long as the node. Those that its own onEnter() adds are replaced on the next entry.

    ListenerId addTouchListener(TouchListener listener);
    ListenerId addKeyListener(KeyListener listener);
    /// Claims every touch, so that nothing behind this node reacts.
    ListenerId swallowTouches();
    /// Claims a touch that begins on this node while it is shown, and calls `tapped` if it ends there too.
    ListenerId addTapListener(std::function<void()> tapped);
    /// Stops every key here; the back key also calls `back`, which may be empty.
    ListenerId addBackKeyListener(std::function<void()> back);
    void removeListener(ListenerId id);
    /// A control's own listener too.
    void removeAllListeners(bool ofDescendantsToo = false);

    // Drawing.

    /// Records this node and its descendants.
    void visit(Canvas& canvas);
    /// The name of the picture that the node shows, or an empty text.
    virtual std::string getPictureName() const { return {}; }

protected:
    /// Records what this node itself shows, in its own space.
    virtual void draw(Canvas&) {}
    /// Records the children and, between those under and over it, the node. Override it to clip them.
    virtual void drawWithChildren(Canvas& canvas);
    virtual void onSizeChanged() {}

private:
    friend class InputRouter;
    friend class SceneStack;

    void addPlaced(Node* child, const Placement& placement);
    void insertByZ(Ref<Node> child);
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    void enter();
    void leave();
    void cleanUp();
    ListenerId addListener(NodeListener listener);

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _size;
    float _rotation = 0;
    float _globalZ = 0;
    int _z = 0;
    int _tag = kNoTag;
    Color _color;
    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _cascadesOpacity = false;
    bool _running = false;
    bool _paused = false;
    bool _inOnEnter = false;
    /// onEnter() has run, and onExit() is owed.
    bool _entered = false;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    std::vector<std::shared_ptr<NodeListener>> _listeners;
};

} // namespace engine
