/*
 * Sets the content's children side by side, one view width apart, and glides to the nearest page
 * on release. Page n shows at the x offset -n * width.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {

PageView* PageView::create(Size size) {
    return make<PageView>(size);
}

PageView::PageView(Size size) : ScrollView(size, Direction::Horizontal) {
    setScrollBarEnabled(false);
}

void PageView::addPage(Node* page) {
    getContent()->addChild(page);
    layOutPages();
}

void PageView::scrollToPage(int index) {
    // The lower bound is applied last, so a view without pages, whose last index is -1, gets 0.
    _currentPage = std::max(0, std::min(index, static_cast<int>(getContent()->getChildrenCount()) - 1));
    glideTo({-_currentPage * getWidth(), 0});
}

void PageView::layOutPages() {
    float left = 0;
    for (Node* page : getPages()) {
        page->setPosition(page->getPosition() + Vec2(left, 0) - page->getBoundingBox().origin);
        left += getWidth();
    }
    setInnerSize({left, getHeight()});
    // setInnerSize() has reset the offset, so the current page is brought back.
    setOffset({-_currentPage * getWidth(), 0});
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layOutPages();
}

void PageView::handleRelease() {
    if (getWidth() > 0)
        scrollToPage(static_cast<int>(std::lround(-getOffset().x / getWidth())));
}

} // namespace engine
