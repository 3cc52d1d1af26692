// The points of every round so far.
#pragma once

#include "engine/scene/Layer.h"

struct ResultTeamInfo;

class BaaziRoundResultLayer : public engine::Layer {
public:
    static BaaziRoundResultLayer* createLayer(const std::vector<ResultTeamInfo>& teams, float height, int players);
};
