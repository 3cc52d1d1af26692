/*
 * Passes scene changes to the engine's stack and keeps its own count, which rises by one even for
 * a replacement and falls by one however many scenes are popped.
 */
#include "ui/kit/SceneManager.h"

int SceneManager::runAScene(engine::Scene* scene) {
    engine::scenes().push(scene);
    return ++_level;
}

int SceneManager::addScene(engine::Scene* scene) {
    engine::scenes().replace(scene);
    return ++_level;
}

int SceneManager::removeScene(int level) {
    if (level == 0)
        engine::scenes().pop();
    else
        engine::scenes().popToLevel(level);
    return --_level;
}
