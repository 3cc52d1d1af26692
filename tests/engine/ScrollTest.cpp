/*
 * Drives a table, a scroll view and a page view with taps, drags, a fling and wheel notches, then
 * checks the rows, offsets and colours that result. The table fixture is data source and delegate
 * at once: the table asks it for cells, and a touched row comes back to it, is logged and makes it
 * reload the table from within that call. Offsets start at a negative minimum at the top and rise
 * towards zero as the content scrolls on.
 */
#include "EngineTest.h"

namespace engine {
namespace {

/// A table at the origin that shows three rows, each with a button at its right end.
class Table : public EngineTest, public TableViewDataSource, public TableViewDelegate {
protected:
    int numberOfCellsInTableView(TableView*) override { return rows; }
    Size tableCellSizeForIndex(TableView*, int) override { return {300, 100}; }

    TableViewCell* tableCellAtIndex(TableView* view, int index) override {
        TableViewCell* cell = view->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++cellsMade;
        }
        // A recycled cell still carries the button of the row it showed before.
        cell->removeAllChildren();
        cell->add(Button::create(face, note(fmt::format("button {}", index))), {.at = {250, 50}});
        return cell;
    }

    void tableCellTouched(TableView* view, TableViewCell* cell) override {
        log.push_back(fmt::format("row {}", cell->getIndex()));
        view->reloadData();
    }

    static constexpr Vec2 kTopRow{100, 250};
    const std::string face = picture("face.png", imageOf({60, 60}, color::kRed));
    int rows = 1000;
    int cellsMade = 0;
    // Declared last, so that the picture and the counts are set before the table receives this
    // object as its source.
    TableView* table = screen->add(TableView::create(this, {300, 300}, this));
};

TEST_F(Table, ATapGoesToTheRowOrItsButtonAndADragToNeither) {
    screen->addTapListener(note("behind"));
    stage.tap(kTopRow);
    stage.tap({250, 150});
    // The drag starts on the button of row 2 and goes up by 200, the height of two rows, so the
    // next tap at the top meets row 2.
    stage.drag({250, 50}, {250, 250});
    stage.tap(kTopRow);
    EXPECT_THAT(log, ElementsAre("row 0", "button 1", "row 2"));
}

TEST_F(Table, ItBuildsOnlyTheRowsInSightAndKeepsItsPlaceOnReload) {
    for (int notch = 0; notch < 100; ++notch)
        stage.wheel(kTopRow, -1);
    table->reloadData();
    stage.tap(kTopRow);
    EXPECT_LE(cellsMade, 5);

    rows = 2;
    table->reloadData();
    stage.tap(kTopRow);
    // Two rows fill only the upper 200 of 300 points, so this tap falls below them and logs
    // nothing.
    stage.tap({100, 50});
    rows = 0;
    table->reloadData();
    stage.tap(kTopRow);
    EXPECT_THAT(log, ElementsAre("row 80", "row 0"));
}

TEST_F(Table, ItSpringsBackFromItsEndAndAFlingCarriesOn) {
    const float top = table->getMinOffset().y;
    stage.drag(kTopRow, {100, 50});
    EXPECT_LT(table->getOffset().y, top - 20);
    stage.run(1);
    EXPECT_EQ(table->getOffset().y, top);

    stage.touchDown({100, 50});
    stage.touchMove({100, 150});
    stage.touchUp({100, 150});
    stage.run(1);
    // The finger moved 100, so the fling itself added more than 200.
    EXPECT_GT(table->getOffset().y, top + 300);
}

TEST_F(Table, AModalLayerKeepsTheWheelFromIt) {
    screen->add(Layer::create())->swallowTouches();
    stage.wheel(kTopRow, -1);
    EXPECT_EQ(table->getOffset(), table->getMinOffset());
}

using Scrolling = EngineTest;

TEST_F(Scrolling, AScrollViewStartsAtItsTopClipsAndStopsAtItsEnds) {
    ScrollView* view = screen->add(ScrollView::create({200, 100}), {.at = {100, 100}});
    // The width of 50 is raised to the view's 200. The height stays, so the view starts at 100 -
    // 150 = -50.
    view->setInnerSize({50, 150});
    view->getContent()->add(ColorLayer::create(color::kRed, {200, 150}));
    EXPECT_EQ(view->getInnerSize(), Size(200, 150));
    EXPECT_EQ(view->getOffset(), Vec2(0, -50));
    EXPECT_THAT(stage.colorAt({150, 100}), LooksLike(color::kRed));
    EXPECT_THAT(stage.colorAt({150, 99}), LooksLike(color::kBlack));

    stage.drag({150, 110}, {250, 400});
    EXPECT_EQ(view->getOffset(), Vec2(0, 0));
}

TEST_F(Scrolling, APageViewSettlesOnTheNearestPage) {
    PageView* view = screen->add(PageView::create({200, 100}));
    for (int page = 0; page < 3; ++page)
        view->addPage(Node::create({200, 100}));
    // Dragged by 150, the view is 50 away from page 1 and 150 from page 0.
    stage.drag({190, 50}, {40, 50});
    stage.run(1);
    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_THAT(view->getPages()[1]->toWorld({}), IsAt(0, 0));
}

} // namespace
} // namespace engine
