// An alternative loading screen, with drifting clouds and a moving figure. The launch doesn't use it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class LoadingScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::create(engine::make<LoadingScene>()); }
    void onEnter() override;
    void onExit() override;

    void scroll();
    /// Each of the two ends by starting the other.
    void animateCharacter();
    void animateInReverse();
    /// Draws a curtain of clouds, and then opens the lobby.
    void animateInTransitionalClouds();
    void switchScene();

private:
    void createClouds(engine::Node* sky);
    void createCharacter(engine::Node* sky);

    engine::Size _visibleSize;
    engine::Sprite* _character = nullptr;
    engine::Sprite* _leftCloud = nullptr;
    engine::Sprite* _rightCloud = nullptr;
    std::vector<std::string> _frames;
};
