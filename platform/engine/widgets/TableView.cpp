/*
 * Keeps cells only for the rows that meet the visible part of a vertical list. reloadData()
 * measures all rows into _rowEdges, a running sum of heights, and scrolling then recycles the
 * cells that left and asks the source for those that came in. Recycled cells wait in _spare until
 * dequeueCell() hands them out again. Row edges count downward from the content's top but nodes
 * are placed upward from its bottom, so depths are flipped against the inner height.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableViewCell* TableViewCell::create() {
    return make<TableViewCell>();
}

TableView* TableView::create(TableViewDataSource* source, Size size, TableViewDelegate* delegate) {
    auto* table = make<TableView>(source, size, delegate);
    table->reloadData();
    return table;
}

TableView::TableView(TableViewDataSource* source, Size size, TableViewDelegate* delegate)
    : ScrollView(size), _source(source), _delegate(delegate) {
    setIgnoreAnchorForPosition(true);
    setBounce(true);
    setScrollBarEnabled(false);
}

void TableView::reloadData() {
    const float fromTop = getOffset().y - getMinOffset().y;
    while (!_shown.empty())
        recycleRow(_shown.begin()->first);

    std::vector<float> edges{0};
    const int rows = _source ? _source->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < rows; ++index)
        edges.push_back(edges.back() + _source->tableCellSizeForIndex(this, index).height);

    _rowEdges = {0}; // Resizing scrolls to the top, whose rows needn't be built.
    setInnerSize({getWidth(), edges.back()});
    _rowEdges = std::move(edges);
    // The new height may have moved the minimum offset, so the old distance is added to the new
    // one.
    setOffset({0, getMinOffset().y + fromTop});
}

void TableView::updateCellAtIndex(int index) {
    if (!_shown.contains(index))
        return;
    // Recycled first, so that the source can dequeue this very cell and refill it.
    recycleRow(index);
    showRow(index);
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (_spare.empty())
        return nullptr;
    TableViewCell* cell = _spare.back();
    // The reference in _spare may be the last one, so the cell is kept before pop_back() drops it.
    FramePool::keep(cell);
    _spare.pop_back();
    return cell;
}

void TableView::onScrolled() {
    const float top = getOffset().y - getMinOffset().y;
    const float bottom = top + getHeight();
    // Collected first, because recycleRow() erases from the map that the loop walks.
    std::vector<int> gone;
    for (const auto& [index, cell] : _shown)
        if (_rowEdges[index + 1] <= top || _rowEdges[index] >= bottom)
            gone.push_back(index);
    for (const int index : gone)
        recycleRow(index);
    for (int index = rowAt(top); index < getRowCount() && _rowEdges[index] < bottom; ++index)
        if (!_shown.contains(index))
            showRow(index);
}

void TableView::onSizeChanged() {
    reloadData();
}

void TableView::handleTap(const Touch& touch) {
    const float depth = getInnerSize().height - getContent()->toLocal(touch.location).y;
    if (TableViewCell* cell = cellAtIndex(rowAt(depth)); cell && _delegate)
        _delegate->tableCellTouched(this, cell);
}

// The search skips entry 0, so a depth above the top gives row 0. With edges {0, 50, 120}, depth
// 50 gives row 1 and depth 120 gives 2, the row count.
int TableView::rowAt(float depth) const {
    return static_cast<int>(std::upper_bound(_rowEdges.begin() + 1, _rowEdges.end(), depth) - _rowEdges.begin()) - 1;
}

void TableView::showRow(int index) {
    const Rect row(0, getInnerSize().height - _rowEdges[index + 1], getWidth(),
                   _rowEdges[index + 1] - _rowEdges[index]);
    TableViewCell* cell = _source->tableCellAtIndex(this, index);
    // A null cell is stored too, or onScrolled() would ask the source for the row again at each
    // step.
    _shown[index] = cell;
    if (!cell)
        return;
    cell->_index = index;
    if (cell->getContentSize().empty())
        cell->setContentSize(row.size);
    getContent()->add(cell, {.at = row.origin, .anchor = anchor::kBottomLeft});
}

void TableView::recycleRow(int index) {
    /// A source that never reuses cells must not make them pile up.
    constexpr std::size_t kMostSpareCells = 32;
    // This reference keeps the cell alive after its parent lets go of it.
    const Ref<TableViewCell> cell = _shown.extract(index).mapped();
    if (!cell)
        return;
    cell->removeFromParent();
    cell->_index = -1;
    if (_spare.size() < kMostSpareCells)
        _spare.push_back(cell);
}

} // namespace engine
