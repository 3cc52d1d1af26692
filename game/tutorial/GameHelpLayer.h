// The animated demonstration of the rules.
#pragma once

#include "engine/scene/Layer.h"

enum class VexloHelpAnimationType;

class GameHelpLayer : public engine::Layer {
public:
    static GameHelpLayer* initWithAnimationType(VexloHelpAnimationType type);
};
