// The first picture after launch.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class SplashScreenAndroid : public engine::Layer {
public:
    static engine::Scene* showSplash();
};
