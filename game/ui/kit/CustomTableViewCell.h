// A table's row that draws nothing but its children.
#pragma once

#include "engine/widgets/TableView.h"

class CustomTableViewCell : public engine::TableViewCell {
public:
    static CustomTableViewCell* create() { return engine::make<CustomTableViewCell>(); }
};
