// A page view that doesn't page: its pages stay where they are put, and only movePages() shifts them.
#pragma once

#include "engine/widgets/ScrollView.h"

class PageViewExtension : public engine::PageView {
public:
    static PageViewExtension* create() { return engine::make<PageViewExtension>(); }
    static PageViewExtension* createExtension() { return create(); }
    PageViewExtension() { setDirection(Direction::Vertical); }

    /// Upwards.
    void movePages(float offset) {
        for (engine::Node* page : getPages())
            page->setPositionY(page->getPositionY() + offset);
    }
    void scrollToPage(int) override {}
    /// Where the pages end, along the direction of a drag.
    float getRightBoundary() const { return getHeight(); }

protected:
    /// Gets the vertical part of each step of a drag. Here it moves nothing.
    virtual bool scrollPages(float /*offset*/) { return true; }

    void handleDrag(const engine::Touch& touch) override { scrollPages(touch.delta().y); }
    void handleRelease() override {}
    void layOutPages() override {}
};
