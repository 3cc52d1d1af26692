// Asks a player who was away to come back to the table.
#pragma once

#include "engine/scene/Layer.h"

class IAmBackLayer : public engine::Layer {
public:
    static IAmBackLayer* createIAmBackLayer();
};
