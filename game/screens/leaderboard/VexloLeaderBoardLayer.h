// The ranking of the player's friends.
#pragma once

#include "engine/scene/Layer.h"

class VexloLeaderBoardLayer : public engine::Layer {
public:
    static VexloLeaderBoardLayer* createLeaderBoardLayer();
};
