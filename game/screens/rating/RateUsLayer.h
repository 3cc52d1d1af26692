// The five-star rating.
#pragma once

#include "engine/scene/Layer.h"

class RateUsLayer : public engine::Layer {
public:
    static RateUsLayer* createRateUsLayer();
};
