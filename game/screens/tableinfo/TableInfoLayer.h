// The table's mode, pot and stake.
#pragma once

#include "engine/scene/Layer.h"

class TableInfoLayer : public engine::Layer {
public:
    static TableInfoLayer* createTableInfoLayer(bool baazi, const std::string& pot, const std::string& chipsPerPoint);
};
