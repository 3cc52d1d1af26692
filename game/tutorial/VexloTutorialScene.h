// The scene of the tutorial table.
#pragma once

#include "engine/scene/Scene.h"

class VexloGameData;
class VexloGameUiData;
class VexloTutorialLayer;

/// No VexloGameScene, on purpose: that is where the server's table events go.
class VexloTutorialScene : public engine::Scene {
public:
    static VexloTutorialScene* initWithGame(VexloGameData* game);
    explicit VexloTutorialScene(const VexloGameData& game);
    ~VexloTutorialScene() override;

    void onEnter() override;

    /// Null until the scene is on screen, and after removeLayerAndData().
    VexloTutorialLayer* getGamePlayLayer() const { return _layer; }
    void removeLayerAndData();

private:
    VexloTutorialLayer* _layer = nullptr;
    std::unique_ptr<VexloGameUiData> _twin;
};
