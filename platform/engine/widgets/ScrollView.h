// Views onto content that is larger than they are: freely scrolled, or page by page.
#pragma once

#include "base/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its bottom left. Clips what it draws, and swallows the touches that begin inside it. A drag that
/// begins on a control inside it scrolls too, and cancels the press.
class ScrollView : public Node {
public:
    enum class Direction { None, Vertical, Horizontal };

    static ScrollView* create(Size size, Direction direction = Direction::Vertical);
    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    /// The node that moves: add what is to scroll to it, not to the view.
    Node* getContent() const { return _content; }
    /// Never less than the view's size. Shows the content's top left.
    void setInnerSize(Size size);
    Size getInnerSize() const { return _content->getContentSize(); }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    /// Whether the content can be pulled past its ends and springs back. Off at first, except in a table.
    void setBounce(bool bounce) { _bounces = bounce; }
    /// The bar shows while the content moves. On at first, except in a table.
    void setScrollBarEnabled(bool enabled) { _hasScrollBar = enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// The content's position, from getMinOffset() (its top and its right end shown) to (0, 0).
    Vec2 getOffset() const { return _content->getPosition(); }
    /// Clamped; at once.
    void setOffset(Vec2 offset);
    Vec2 getMinOffset() const;
    void jumpToTop() { setOffset({getOffset().x, getMinOffset().y}); }
    void jumpToBottom() { setOffset({getOffset().x, 0}); }

    /// Empties the content, which itself stays.
    void removeAllChildren(bool cleanup = true) override;

protected:
    void drawWithChildren(Canvas& canvas) override;
    void onSizeChanged() override;

    /// The finger moved while dragging.
    virtual void handleDrag(const Touch& touch);
    /// The finger left after a drag.
    virtual void handleRelease();
    /// A touch ended that neither dragged nor was taken by something inside.
    virtual void handleTap(const Touch&) {}
    virtual void onScrolled() {}

    /// Slides to that offset.
    void glideTo(Vec2 offset);

private:
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool cancelled);
    bool turnWheel(Vec2 location, Vec2 notches);
    bool takesInputAt(Vec2 worldPoint) const;
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 clamped(Vec2 offset) const;
    void moveContent(Vec2 offset);
    void drawScrollBar(Canvas& canvas) const;

    Ref<Node> _content;
    Size _wantedInnerSize;
    Vec2 _glideTarget;
    Direction _direction;
    bool _bounces = false;
    bool _hasScrollBar = true;
    bool _enabled = true;
    bool _dragging = false;
    bool _mayTap = false;
    /// Points a second, as of the last move of the finger, which was at `_movedAt` on the monotonic clock.
    Vec2 _velocity;
    base::Clock::Duration _movedAt{};
};

/// Pages of the view's size, side by side. A released drag settles on the nearest one.
class PageView : public ScrollView {
public:
    static PageView* create(Size size = {});
    explicit PageView(Size size = {});

    void addPage(Node* page);
    std::vector<Node*> getPages() const { return getContent()->getChildren(); }
    int getCurrentPage() const { return _currentPage; }
    virtual void scrollToPage(int index);

protected:
    /// Puts the pages in their places.
    virtual void layOutPages();
    void onSizeChanged() override;
    void handleRelease() override;

private:
    int _currentPage = 0;
};

} // namespace engine
