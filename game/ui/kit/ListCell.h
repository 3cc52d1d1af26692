// The cell of a list whose rows are built afresh each time that they come into sight.
#pragma once

#include "engine/widgets/TableView.h"

/// A spare cell of `table`, or a new one, with nothing in it but `row`, centred in a box of that size.
inline engine::TableViewCell* cellShowing(engine::TableView* table, engine::Node* row, engine::Size size) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    cell->removeAllChildren();
    cell->add(row, {.at = size.center()});
    return cell;
}
