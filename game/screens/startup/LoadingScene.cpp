/*
 * Runs an endless loading animation and, on request, closes a curtain of clouds before asking
 * AppCore for the main scene. Entering starts two independent loops: a timer that moves two cloud
 * strips, and a figure whose forward and backward animations start each other. Neither loop leads
 * to the lobby; that path begins with animateInTransitionalClouds, which calls switchScene after a
 * delay. Connectivity changes are passed to AppCore meanwhile.
 */
#include "screens/startup/LoadingScene.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Fonts.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Color kSkyTop{23, 241, 255};
constexpr Color kSkyBottom{244, 180, 39};
constexpr int kCloudZ = 700;
constexpr int kCharacterZ = 800;
constexpr float kScrollInterval = 0.1f;
constexpr float kDriftSeconds = 4;
constexpr Vec2 kDrift{-20, 0};
constexpr int kCharacterFrames = 7;
constexpr float kFrameSeconds = 0.142f;
constexpr const char* kCharacterSheet = "Vexlo_Character_Loading.plist";

constexpr int kCurtainZ = 110;
constexpr int kCurtainShapes = 3;
constexpr float kCurtainBottom = -200;
constexpr float kCurtainLeft = -400;
constexpr float kCurtainHoldSeconds = 1;

/// A stack of the curtain's pieces. Its x is `screens` screen widths, `pieces` piece widths and `points`.
struct CurtainColumn {
    struct X {
        float screens = 0;
        float pieces = 0;
        float points = 0;
    };

    int count;
    bool upright;
    X from;
    X to;
};

// Two columns of flat pieces meet around the middle and two of upright ones cover the sides. On a
// screen 1000 wide with pieces 300 wide, the first column goes from -400 to 500 - 120 = 380, and
// the second from 1300 to 600.
constexpr CurtainColumn kCurtain[] = {
    {10, false, {.points = kCurtainLeft}, {.screens = 0.5f, .pieces = -0.4f}},
    {10, false, {.screens = 1, .pieces = 1}, {.screens = 0.5f, .pieces = 1.0f / 3}},
    {6, true, {.pieces = -1}, {}},
    {6, true, {.screens = 1, .pieces = 1}, {.screens = 1}},
};

Sprite* curtainPiece(int index) {
    // Successive indexes give shapes 1, 2, 3 and then 0, which stands for a random one of the
    // three.
    const int shape = (index + 1) % (kCurtainShapes + 1);
    return Sprite::create(fmt::format("cloud{}.png", shape ? shape : AppCore::getRandomNumber(1, kCurtainShapes)));
}

void reportNetwork(bool reachable) {
    if (AppCore* app = AppCore::getDelegate())
        app->OnNetworkConnectivityChanged(reachable);
}

} // namespace

void LoadingScene::onEnter() {
    _visibleSize = visibleSize();
    auto* device = ulmek::DeviceHelper::getInstance();
    device->SetNetworkChangeListener(&reportNetwork);
    // The listener hears of changes, so the present state is reported once by hand.
    reportNetwork(device->IsNetworkAvailable());

    Node* sky = add(GradientLayer::create(kSkyTop, kSkyBottom));
    createClouds(sky);
    createCharacter(sky);
    for (const char* sheet : {"Vexlo_Parallax_Items.plist", "Vexlo_Energy_Items.plist", "Vexlo_Lobby_Screen.plist"})
        AssetManager::getInstance()->loadAssets(sheet);
}

void LoadingScene::onExit() {
    if (AppCore* app = AppCore::getDelegate())
        app->resetPopUpWhenSwitchingScenes();
    spriteFrames().removeSheet(kCharacterSheet);
}

void LoadingScene::createClouds(Node* sky) {
    const auto addStrip = [&](float x) {
        return sky->add(Sprite::create("clouds.png"),
                        {.at = {x, _visibleSize.height / 2}, .anchor = anchor::kBottomLeft, .z = kCloudZ});
    };
    // The strips start side by side, and scroll relies on _leftCloud being the one further left.
    _leftCloud = addStrip(0);
    _rightCloud = addStrip(getWidth());
    schedule("scroll", kScrollInterval, [this] { scroll(); });
}

void LoadingScene::createCharacter(Node* sky) {
    spriteFrames().addSheet(kCharacterSheet);
    for (int frame = 1; frame <= kCharacterFrames; ++frame)
        _frames.push_back(fmt::format("vexlo_loading{}.png", frame));
    _character = sky->add(Sprite::create(_frames.front()), {.at = _visibleSize.center(), .z = kCharacterZ});
    animateCharacter();

    auto* label = Label::create("LOADING...", font::kRegular, 25, color::kBlack);
    sky->add(label, {.at = {_visibleSize.width / 2, _character->getBoundingBox().minY() - label->getHeight()}});
}

void LoadingScene::scroll() {
    if (_leftCloud->getBoundingBox().maxX() < 0) {
        // A strip that has wholly left the screen is put behind the other one. The swap then
        // restores the left and right roles for the next check.
        _leftCloud->setPosition({_rightCloud->getBoundingBox().maxX(), _visibleSize.height / 2});
        std::swap(_leftCloud, _rightCloud);
    }
    for (Sprite* strip : {_leftCloud, _rightCloud})
        strip->runAction(act::moveBy(kDriftSeconds, kDrift));
}

void LoadingScene::animateCharacter() {
    // One pass takes 7 * 0.142, or about 1 second, before the reverse pass takes over.
    _character->runAction(act::sequence(act::animate(_frames, kFrameSeconds), [this] { animateInReverse(); }));
}

void LoadingScene::animateInReverse() {
    _character->runAction(
        act::sequence(act::animate({_frames.rbegin(), _frames.rend()}, kFrameSeconds), [this] { animateCharacter(); }));
}

void LoadingScene::animateInTransitionalClouds() {
    audio().playEffect("JX_SD_Cloud_Transition_Start_v3.mp3");
    int index = 0;
    float seconds = 0;
    for (const CurtainColumn& column : kCurtain) {
        float y = kCurtainBottom;
        for (int row = 0; row < column.count; ++row) {
            Sprite* piece = curtainPiece(index++);
            const auto at = [&](CurtainColumn::X x) {
                return Vec2(x.screens * _visibleSize.width + x.pieces * piece->getWidth() + x.points, y);
            };
            add(piece, {.at = at(column.from), .z = kCurtainZ});
            piece->setRotation(column.upright ? 90 : 0);
            seconds = static_cast<float>(AppCore::getRandomNumber(100, 1000)) / 1000;
            piece->runAction(act::moveTo(seconds, at(column.to)));
            // Steps of a half or a third of a piece's height make neighbours overlap, which leaves
            // no gaps in a column.
            y += piece->getHeight() / (column.upright ? 2 : 3);
        }
    }
    // The variable holds only the last piece's time, and earlier pieces may take up to 1 second.
    // The hold of 1 second plus at least 0.1 still outlasts them all.
    runAfter(seconds + kCurtainHoldSeconds, [this] { switchScene(); }); // After the last piece's move.
}

void LoadingScene::switchScene() {
    AppCore::getDelegate()->showMainScene(false, false);
}
