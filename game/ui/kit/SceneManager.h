// Starts the first scene and replaces the later ones.
#pragma once

#include "engine/scene/Scene.h"
#include "sdk/Singleton.h"

/// The level counts the scenes shown, not the depth of the engine's stack. Each operation returns the new level.
class SceneManager : public ulmek::Singleton<SceneManager> {
public:
    int runAScene(engine::Scene* scene);
    /// Replaces the running scene.
    int addScene(engine::Scene* scene);
    /// Pops to that level of the engine's stack; 0 pops one scene.
    int removeScene(int level);
    int getCurrentSceneLevel() const { return _level; }

private:
    int _level = 0;
};
