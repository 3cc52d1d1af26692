// The scene of a table: its layer, its twin of the mirror, and the result screen.
#pragma once

#include "engine/scene/Scene.h"
#include "mirror/TableEvents.h"

class GamePlayLayer;
class VexloGameData;
class VexloGameUiData;

class VexloGameScene : public engine::Scene {
public:
    static VexloGameScene* initWithGame(VexloGameData* game);
    explicit VexloGameScene(const VexloGameData& game);
    ~VexloGameScene() override;

    void onEnter() override;

    /// Null until the scene is on screen, and after removeLayerAndData().
    GamePlayLayer* getGamePlayLayer() const { return _layer; }
    void updateUIOnNetworkEvent(VexloAnimation item);
    /// Rebuilds the screen from it, now and whenever it puts a saved floor back.
    void SetVexloGame(std::unique_ptr<VexloGameUiData> twin);
    void createAndShowResult(const VexloGameResultStruct& result);
    void hideMoveButtons();
    void removeLayerAndData();

private:
    void rebuildLayer();

    engine::Weak<engine::Node> _result;
    GamePlayLayer* _layer = nullptr;
    std::unique_ptr<VexloGameUiData> _twin;
};
