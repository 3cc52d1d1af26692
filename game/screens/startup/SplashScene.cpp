/*
 * Fills a loading bar and asks AppCore for the main scene when the fill ends. Entering loads
 * sprite sheets, builds the bar and its text, and after a short delay starts the last step. That
 * step sets two flags and raises the percentage; the finished fill calls loadNextCallback, which
 * goes on only when both flags are set.
 */
#include "screens/startup/SplashScene.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "log/Log.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Fonts.h"

using namespace engine;

namespace {

constexpr int kStepPercent = 50;
constexpr float kStepSeconds = 0.5f;
constexpr float kLastStepDelay = 0.3f;
constexpr float kLastStepSeconds = 0.3f;
constexpr float kShareOfScreen = 0.9f;
constexpr float kTextGap = 10;

} // namespace

bool SplashScene::init() {
    add(NineSlice::create("vexlo_mainscreen_bg.png", visibleSize()), {.at = visibleSize().center()});
    return true;
}

void SplashScene::onEnter() {
    AssetManager* assets = AssetManager::getInstance();
    assets->loadAssets("Vexlo_Clouds_Title.plist");
    assets->loadAssets("Vexlo_Parallax_Items.plist");
    // The bar must exist before the text, which is placed by the bar's upper edge.
    createBar();
    createText();
    runAction(act::spawn([assets] { assets->loadAssets("Vexlo_LevelUp_Items.plist"); },
                         act::sequence(act::delay(kLastStepDelay), [this] { startLastStep(); })));
}

void SplashScene::createBar() {
    AssetManager* assets = AssetManager::getInstance();
    const Size screen = visibleSize();
    NineSlice* frame = assets->scale9CreateFromSpriteSheetWithFrameName("loading_bg.png");
    frame->setContentSize({kShareOfScreen * screen.width, frame->getHeight()});
    add(frame, {.at = {screen.width / 2, frame->getHeight()}});

    _bar = ProgressTimer::createBar(assets->createFromSpriteSheetWithFrameName("loading_filler.png"));
    _bar->setScaleX(0.99f * frame->getWidth() / _bar->getWidth());
    // The bar is anchored at its left, so half of the width left over centres it. The box width is
    // used because the bar has been scaled.
    add(_bar, {.at = {(screen.width - _bar->getBoxWidth()) / 2, frame->getPositionY()}, .anchor = anchor::kLeft});
}

void SplashScene::createText() {
    constexpr const char* kFact = "Loading..";
    const Size screen = visibleSize();
    auto* label = Label::create("Loading ...", {.font = font::kBold,
                                                .size = 25,
                                                .align = Align::Center,
                                                .valign = VAlign::Center,
                                                .maxLineWidth = kShareOfScreen * screen.width});
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, "LINE 270", "Final selected fact : : %s ", kFact);
    label->setString(kFact);
    add(label, {.at = {screen.width / 2, _bar->getBoundingBox().maxY() + label->getHeight() / 2 + kTextGap}});
}

void SplashScene::startLastStep() {
    _lastStepDone = true;
    // Together with the step in switchScene this takes the bar from 0 to 100 percent.
    _percent += kStepPercent;
    switchScene();
    fillBar(kLastStepSeconds); // Overtakes the step that has just been started.
}

void SplashScene::switchScene() {
    _percent += kStepPercent;
    _stepStarted = true;
    fillBar(kStepSeconds);
}

void SplashScene::fillBar(float seconds) {
    // Stopping the running fill also drops the callback at its end, so only the latest fill
    // reports back.
    _bar->stopAllActions();
    _bar->runAction(
        act::sequence(act::progressTo(seconds, static_cast<float>(_percent)), [this] { loadNextCallback(0); }));
}

void SplashScene::loadNextCallback(float) {
    if (!_stepStarted || !_lastStepDone)
        return;
    // Both flags are cleared before the lobby is requested, so a further callback returns early
    // unless both have been set again.
    _stepStarted = false;
    _lastStepDone = false;
    AppCore::getDelegate()->showMainScene(false, true);
}
