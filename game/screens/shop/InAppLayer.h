// The chip shop.
#pragma once

#include "engine/scene/Layer.h"

class InAppLayer : public engine::Layer {
public:
    static InAppLayer* createInAppLayer();
};
