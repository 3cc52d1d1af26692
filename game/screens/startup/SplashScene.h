// The loading screen between the first picture and the lobby.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"

class SplashScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::create(engine::make<SplashScene>()); }
    bool init() override;
    void onEnter() override;

    /// Starts a step of the bar.
    void switchScene();
    /// Opens the lobby, once, when the last step has been started.
    void loadNextCallback(float elapsed);

private:
    void createBar();
    void createText();
    void startLastStep();
    void fillBar(float seconds);

    bool _stepStarted = false;
    bool _lastStepDone = false;
    engine::ProgressTimer* _bar = nullptr;
    int _percent = 0;
};
