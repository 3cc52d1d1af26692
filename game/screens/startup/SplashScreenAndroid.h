// The first picture after launch.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class SplashScreenAndroid : public engine::Layer {
public:
    static engine::Scene* showSplash() { return engine::Scene::create(create()); }
    static SplashScreenAndroid* create() { return engine::make<SplashScreenAndroid>(); }
    bool init() override;

    /// Moves on to the loading screen.
    void CallBack(float elapsed);
};
