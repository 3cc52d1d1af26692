// The scene of the tutorial table.
#pragma once

#include "engine/scene/Scene.h"

class VexloGameData;
class VexloTutorialLayer;

class VexloTutorialScene : public engine::Scene {
public:
    static VexloTutorialScene* initWithGame(VexloGameData* game);
    VexloTutorialLayer* getGamePlayLayer() const;
};
