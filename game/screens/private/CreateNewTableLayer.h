// The choices for a new private table.
#pragma once

#include "engine/scene/Layer.h"

class CreateNewTableLayer : public engine::Layer {
public:
    static CreateNewTableLayer* createCreateNewTableLayer();
};
