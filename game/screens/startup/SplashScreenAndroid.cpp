/*
 * Shows one picture for 1.5 seconds and then asks AppCore for the starting scene.
 */
#include "screens/startup/SplashScreenAndroid.h"

#include "app/AppCore.h"
#include "engine/Engine.h"

using namespace engine;

namespace {
constexpr float kShownSeconds = 1.5f;
}

bool SplashScreenAndroid::init() {
    const Size screen = visibleSize();
    // Separate scales stretch the picture to fill the screen. Without a picture the timer still
    // runs.
    if (auto* picture = add(Sprite::create("splash.png"), {.at = screen.center()}))
        picture->setScale(screen.width / picture->getWidth(), screen.height / picture->getHeight());
    schedule("next", kShownSeconds, [this](float elapsed) { CallBack(elapsed); });
    return true;
}

void SplashScreenAndroid::CallBack(float) {
    AppCore::getDelegate()->showStartingScene();
    unscheduleAll();
}
