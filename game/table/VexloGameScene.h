// The scene of a table: its layer, its twin of the mirror, and the result screen.
#pragma once

#include "engine/scene/Scene.h"
#include "mirror/TableEvents.h"

class GamePlayLayer;
class VexloGameData;

class VexloGameScene : public engine::Scene {
public:
    static VexloGameScene* initWithGame(VexloGameData* game);
    GamePlayLayer* getGamePlayLayer() const;
    void updateUIOnNetworkEvent(VexloAnimation item);
    void createAndShowResult(const VexloGameResultStruct& result);
    void hideMoveButtons();
    void removeLayerAndData();
};
