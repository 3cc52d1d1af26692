/*
 * Moves a content node inside a clipped view by touch, wheel and glide. A touch passes through
 * beginTouch(), moveTouch() and endTouch(); beyond the drag threshold the view takes it over, and
 * its smoothed velocity sets how far handleRelease() lets the content glide. The offset is the
 * content's position, from getMinOffset() up to 0. Moves go through moveContent(), which also
 * calls onScrolled(), and a running glide is found and stopped by its tag.
 */
#include "engine/widgets/ScrollView.h"

#include "base/Clock.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/InputRouter.h"

#include <algorithm>

namespace engine {
namespace {

/// A finger that has moved this many points is dragging, not tapping.
constexpr float kDragThreshold = 10;
/// Past its ends, the content follows the finger at this rate.
constexpr float kOverscrollRate = 0.4f;
constexpr float kWheelStep = 80;

constexpr int kGlideTag = 1;
constexpr float kGlideSeconds = 0.8f;
/// A fling carries as far as the finger would have gone in this time.
constexpr float kFlingSeconds = 0.2f;
/// A finger that has rested this long flings nothing.
constexpr double kRestSeconds = 0.08;
/// Moves that arrive in one batch carry the same time.
constexpr double kShortestMoveSeconds = 1.0 / 60;

constexpr float kBarWidth = 5;
constexpr float kBarMargin = 3;
constexpr Color kBarColor{60, 60, 60, 120};

/// From whole microseconds: a difference of two large times in seconds would be rounded by where the clock began.
double secondsSince(base::Clock::Duration moment) {
    return std::chrono::duration<double>(base::Clock::monotonic() - moment).count();
}

} // namespace

ScrollView* ScrollView::create(Size size, Direction direction) {
    return make<ScrollView>(size, direction);
}

ScrollView::ScrollView(Size size, Direction direction) : _content(add(Node::create())), _direction(direction) {
    setContentSize(size);
    addTouchListener({.began = [this](const Touch& touch) { return beginTouch(touch); },
                      .moved = [this](const Touch& touch) { moveTouch(touch); },
                      .ended = [this](const Touch& touch) { endTouch(touch, false); },
                      .cancelled = [this](const Touch& touch) { endTouch(touch, true); },
                      .watchesDescendants = true,
                      .wheel = [this](Vec2 location, Vec2 notches) { return turnWheel(location, notches); }});
}

void ScrollView::setInnerSize(Size size) {
    // The size asked for is kept apart from the one in use, so that onSizeChanged() can apply it
    // afresh. In a view of 300 by 200, asking for 100 by 500 gives 300 by 500 and the offset (0,
    // -300).
    _wantedInnerSize = size;
    _content->setContentSize({std::max(size.width, getWidth()), std::max(size.height, getHeight())});
    setOffset({0, getMinOffset().y});
}

void ScrollView::setOffset(Vec2 offset) {
    _content->stopActionByTag(kGlideTag);
    moveContent(clamped(offset));
}

Vec2 ScrollView::getMinOffset() const {
    return {std::min(getWidth() - _content->getWidth(), 0.0f), std::min(getHeight() - _content->getHeight(), 0.0f)};
}

void ScrollView::removeAllChildren(bool cleanup) {
    _content->removeAllChildren(cleanup);
    for (Node* child : getChildren())
        if (child != _content)
            removeChild(child, cleanup);
}

void ScrollView::onSizeChanged() {
    setInnerSize(_wantedInnerSize);
}

bool ScrollView::takesInputAt(Vec2 worldPoint) const {
    return _enabled && isShown() && containsWorldPoint(worldPoint);
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (!takesInputAt(touch.location))
        return false;
    // A touch that catches content in full flight only stops it.
    const bool flying = _content->hasAction(kGlideTag) && getOffset().distance(_glideTarget) > kDragThreshold;
    _content->stopActionByTag(kGlideTag);
    // A touch already swallowed, as by a control inside, can still become a drag but not a tap.
    _mayTap = !flying && !input().isTouchSwallowed();
    _dragging = false;
    _velocity = {};
    _movedAt = base::Clock::monotonic();
    return true;
}

void ScrollView::moveTouch(const Touch& touch) {
    if (!_dragging) {
        // Only movement along the scroll direction counts, so a sideways swipe never drags a
        // vertical view, and with Direction::None nothing does.
        if (alongDirection(toLocal(touch.location) - toLocal(touch.startLocation)).length() < kDragThreshold)
            return;
        _dragging = true;
        input().takeOverTouch(this);
    }
    const Vec2 step = alongDirection(toLocal(touch.location) - toLocal(touch.previousLocation));
    const double seconds = std::max(secondsSince(_movedAt), kShortestMoveSeconds);
    // Averages the old velocity with that of this step, so a single jerky move counts for half.
    // From rest, 10 points in 0.02 seconds are 500 a second and give 250; another such step gives
    // 375.
    _velocity = (_velocity + step / static_cast<float>(seconds)) / 2;
    _movedAt = base::Clock::monotonic();
    handleDrag(touch);
}

void ScrollView::endTouch(const Touch& touch, bool cancelled) {
    if (cancelled || secondsSince(_movedAt) > kRestSeconds)
        _velocity = {};
    const bool tapped = !std::exchange(_dragging, false) && _mayTap && !cancelled && takesInputAt(touch.location);
    // Runs after a touch that never dragged, too: its velocity is zero, but content caught beyond
    // an end still has to spring back.
    handleRelease();
    if (tapped)
        handleTap(touch);
}

void ScrollView::handleDrag(const Touch& touch) {
    const Vec2 step = alongDirection(toLocal(touch.location) - toLocal(touch.previousLocation));
    const Vec2 wanted = getOffset() + step;
    // With bouncing on, a step that would leave the range is slowed: at offset 0, a pull of 10
    // moves the content by 4.
    if (!_bounces)
        moveContent(clamped(wanted));
    else
        moveContent(clamped(wanted) == wanted ? wanted : getOffset() + step * kOverscrollRate);
}

void ScrollView::handleRelease() {
    // At 500 points a second this aims 100 points further on, before glideTo() clamps it.
    glideTo(getOffset() + _velocity * kFlingSeconds);
}

bool ScrollView::turnWheel(Vec2 location, Vec2 notches) {
    // Content that fits has nowhere to go, so the wheel is not claimed.
    if (!takesInputAt(location) || alongDirection(getMinOffset()) == Vec2())
        return false;
    // The common wheel has one axis, which moves a horizontal view too.
    setOffset(getOffset() + alongDirection({notches.y - notches.x, -notches.y}) * kWheelStep);
    return true;
}

void ScrollView::glideTo(Vec2 offset) {
    _content->stopActionByTag(kGlideTag);
    _glideTarget = clamped(offset);
    if (_glideTarget == getOffset())
        return;
    // The distance left shrinks to zero as `part` reaches 1, so the slide ends exactly on the
    // target. From 0 to -100, `back` is 100, and at a `part` of 0.75 the offset is -75.
    const auto slide = [this, back = getOffset() - _glideTarget](Node&, float part) {
        moveContent(_glideTarget + back * (1 - part));
    };
    _content->runAction(act::tween(kGlideSeconds, slide).eased(ease::exponentialOut()), kGlideTag);
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {_direction == Direction::Horizontal ? vector.x : 0, _direction == Direction::Vertical ? vector.y : 0};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    // std::clamp() needs a lower bound that is not above the upper; getMinOffset() never exceeds
    // 0.
    const Vec2 least = getMinOffset();
    return {std::clamp(offset.x, least.x, 0.0f), std::clamp(offset.y, least.y, 0.0f)};
}

// Does not clamp, since a bouncing drag and the glide back pass through offsets beyond the ends.
void ScrollView::moveContent(Vec2 offset) {
    _content->setPosition(offset);
    onScrolled();
}

void ScrollView::drawWithChildren(Canvas& canvas) {
    canvas.clipTo({{}, getContentSize()});
    Node::drawWithChildren(canvas);
    if (_hasScrollBar && (_dragging || _content->hasAction(kGlideTag)))
        drawScrollBar(canvas);
}

void ScrollView::drawScrollBar(Canvas& canvas) const {
    const Size inner = getInnerSize();
    // An empty inner size must not reach the divisions below.
    if (alongDirection(getMinOffset()) == Vec2() || inner.empty())
        return;
    // Scales the visible part of the content down to the view. With a view 300 high, content of
    // 900 and an offset of -600, the bar runs from 200 to 300, at the top.
    const Rect inSight = Transform::onto({0, 0, getWidth() / inner.width, getHeight() / inner.height})
                             .bounds({-getOffset(), getContentSize()});
    if (_direction == Direction::Vertical)
        canvas.fill({getWidth() - kBarMargin - kBarWidth, inSight.minY(), kBarWidth, inSight.size.height}, kBarColor);
    else
        canvas.fill({inSight.minX(), kBarMargin, inSight.size.width, kBarWidth}, kBarColor);
}

} // namespace engine
