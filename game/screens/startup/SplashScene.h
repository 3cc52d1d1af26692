// The loading screen between the first picture and the lobby.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class SplashScene : public engine::Layer {
public:
    static engine::Scene* createScene();
};
