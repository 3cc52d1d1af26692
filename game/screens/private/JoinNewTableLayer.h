// Play with friends: join a private table by its code, or go on to create one.
#pragma once

#include "engine/scene/Layer.h"

class JoinNewTableLayer : public engine::Layer {
public:
    static JoinNewTableLayer* createJoinNewTableLayer();
};
