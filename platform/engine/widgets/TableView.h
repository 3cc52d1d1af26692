// A vertical list, filled from the top, that only builds the rows in sight.
#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>

namespace engine {

class TableView;

/// One row. Its origin is the row's bottom left corner.
class TableViewCell : public Node {
public:
    static TableViewCell* create();

    /// The row that it shows; -1 while it shows none.
    int getIndex() const { return _index; }

private:
    friend class TableView;

    int _index = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// A new cell, or one from TableView::dequeueCell(). Null leaves the row empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// A tap that nothing in the cell took.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

/// Its position is its bottom left corner, whatever its anchor.
class TableView : public ScrollView {
public:
    /// The source and the delegate are borrowed. The rows are loaded at once.
    static TableView* create(TableViewDataSource* source, Size size, TableViewDelegate* delegate = nullptr);
    TableView(TableViewDataSource* source, Size size, TableViewDelegate* delegate);

    void setDelegate(TableViewDelegate* delegate) { _delegate = delegate; }
    /// Asks for everything again. The list stays as far from its top as it was, if it is still long enough.
    void reloadData();
    void updateCellAtIndex(int index);
    /// Null for a row that is out of sight.
    TableViewCell* cellAtIndex(int index) const;
    int getRowCount() const { return static_cast<int>(_rowEdges.size()) - 1; }
    /// A cell that has gone out of sight, with its children but without actions or ticks; or null.
    TableViewCell* dequeueCell();

protected:
    void onScrolled() override;
    void onSizeChanged() override;
    void handleTap(const Touch& touch) override;

private:
    /// The row at that distance from the content's top; getRowCount() past the last.
    int rowAt(float depth) const;
    void showRow(int index);
    void recycleRow(int index);

    TableViewDataSource* _source;
    TableViewDelegate* _delegate;
    /// Distances from the content's top: row i lies between entries i and i + 1.
    std::vector<float> _rowEdges{0};
    std::map<int, Ref<TableViewCell>> _shown;
    std::vector<Ref<TableViewCell>> _spare;
};

} // namespace engine
