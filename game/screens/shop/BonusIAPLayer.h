// The chip shop during a bonus sale.
#pragma once

#include "engine/scene/Layer.h"

class BonusIAPLayer : public engine::Layer {
public:
    static BonusIAPLayer* createInAppLayer();
};
