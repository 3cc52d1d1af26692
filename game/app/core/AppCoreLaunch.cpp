/*
 * Builds and tears down the application object, prepares the process at launch and puts the first
 * screens on display. The constructor installs hooks that point to this object, and the destructor
 * takes them back. In between, applicationDidFinishLaunching() creates the XMPP wrapper, then
 * search paths, stored defaults, view and sprite sheets, and ends with the splash screen. That
 * order matters, since each step relies on earlier ones. The launch may run more than once in a
 * process, so it keeps an existing wrapper and an open view but reloads the pictures.
 */
#include "app/AppInternals.h"

#include "app/ScreenEvents.h"
#include "engine/Engine.h"
#include "screens/lobby/MainScene.h"
#include "screens/startup/SplashScene.h"
#include "screens/startup/SplashScreenAndroid.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/analytics/FlurryHandler.h"
#include "sdk/analytics/SingularHandler.h"
#include "sdk/device/GameHooks.h"
#include "sdk/web/WebManager.h"
#include "table/TablePictures.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/SceneManager.h"

using namespace app;

namespace {

constexpr engine::Size kDesignSize{640, 960};
constexpr float kFramesPerSecond = 60;
constexpr int kBuiltInAvatars = 9;
constexpr const char* kInstalledKey = "FIRSTINSTALL";

void addSearchPaths() {
    // Lets later code name a file without its folder, as the sprite sheets and the avatar below
    // do.
    for (const char* folder :
         {"spritesheets", "GamePlayItem_Textures", "sounds", "vexlo", "fonts", "Settings", "Avtar", "Shop", "Tutorial",
          "Ingame", "Result", "Rate", "TableType", "GiftAssets", "xpReward", "ChatAssets"})
        engine::FileUtils::getInstance()->addSearchPath(folder);
}

void writeFirstInstallDefaults() {
    // Setting kInstalledKey here is what makes prepareDefaults() take its other branch from the
    // next launch on.
    for (const char* key : {kInstalledKey, "AUTOREPLAYCHECKBOXKEY", "FIRSTTIMEUSER", keys::kVibration,
                            keys::kPushNotification, keys::kSound, "EFFECT"})
        defaults().setBoolForKey(key, true);
    for (const char* key :
         {"GOOGLEREWARDKEY", "FACEBOOKREWARDKEY", "APPLEREWARDKEY", "PAIDUSER", "APPLAUNCH", "FIRSTCLICKLOBBY",
          "FIRSTCLICKSETTINGS", "FIRSTCLICKSTORE", "COINSTORECLICKED", "ENERGYSTORECLICKED", "LOGINCLICKED",
          "GETFREEENERGYCLICKED", keys::kSetNameClicked, "FIRST_PURCHASE", "APP PROFILER", "OFF=SERV37 ON=TS009"})
        defaults().setBoolForKey(key, false);
    defaults().setIntegerForKey("QUESTIONSPERSESSION", 0);
    defaults().setIntegerForKey("GAMEROUNDSPERSESION", 0);
    defaults().setStringForKey("ENERGYRECHAGETIMEKEY", "0");
    defaults().setStringForKey("PURCHASEWITHINMONTH", "");
    defaults().setStringForKey(keys::kGuestLogin, keys::kGuest);

    const std::string avatar = fmt::format("avtar_{}.png", AppCore::getRandomNumber(1, kBuiltInAvatars));
    // The full path is looked up through the search paths, so addSearchPaths() must have run
    // before.
    defaults().setStringForKey(keys::kGuestAvatar, engine::FileUtils::getInstance()->fullPathForFilename(avatar));
}

void prepareDefaults() {
    if (!defaults().getBoolForKey(kInstalledKey)) {
        writeFirstInstallDefaults();
    } else {
        // Writes back what was read: a profile without this key gets vibration switched on, while
        // a player's own choice stays.
        defaults().setBoolForKey(keys::kVibration, defaults().getBoolForKey(keys::kVibration, true));
        // True only during the first launch after the installation.
        defaults().setBoolForKey("FIRSTTIMEUSER", false);
        defaults().setBoolForKey("APPLAUNCH", false);
    }
    defaults().setBoolForKey(keys::kPushNotification, true);
    defaults().flush();
}

void setUpView() {
    engine::View& view = engine::view();
    if (!view.isOpen())
        view.open("My Game");
    const engine::Size frame = view.getFrameSize();
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, kLogTag,
                                        "Design Res Size : W : %f :: H : %f \nFrame Size : W : %f :: H : %f",
                                        kDesignSize.width, kDesignSize.height, frame.width, frame.height);

    // Compares the two aspect ratios without dividing. A frame of 1080 x 1920 gives 1228800 >
    // 1036800, so the width stays 640 and the height grows to about 1138. A frame of 1536 x 2048
    // gives 1310720 < 1474560, so the height stays 960 and the width grows to 720. Either way the
    // whole design area remains visible.
    const bool tallerThanDesign = frame.height * kDesignSize.width > frame.width * kDesignSize.height;
    view.setDesignResolution(kDesignSize, tallerThanDesign ? engine::ResolutionPolicy::FixedWidth
                                                           : engine::ResolutionPolicy::FixedHeight);
    view.setKeepScreenOn(true);
    // The interval is in seconds. The constant is a float, as whole numbers would divide to 0.
    engine::mainLoop().setFrameInterval(1 / kFramesPerSecond);
}

void showScene(engine::Scene* scene) {
    SceneManager* manager = SceneManager::getInstance();
    // At level 0 there is no scene to build on, so the first one is run; later ones are added
    // through the manager.
    if (manager->getCurrentSceneLevel() == 0)
        manager->runAScene(scene);
    else
        manager->addScene(scene);
}

} // namespace

// The state receives this object while it is still under construction: its constructors may keep
// the reference but must not call through it yet.
AppCore::AppCore() : _state(std::make_unique<AppState>(*this)) {
    single = this;
    device().deepLinkListener = [this](const TextMap& values) { setDeepLinkValue(values); };
    // These hooks hold a bare pointer to this object, as does the deep link listener, so both must
    // be cleared before it goes.
    ulmek::setAppHooks({
        .setSafeArea = std::bind_front(&AppCore::setSafeArea, this),
        .isInBackground = [this] { return IsApplicationRunningInBackground(); },
        .trackAttribution =
            [](const std::string& referral) {
                ulmek::AnalyticsHandler::getInstance()->notifyServer(ulmek::InstallTracker::REQUEST_LOGIN, referral);
            },
    });
}

AppCore::~AppCore() {
    // Outside callers are cut off first, then timers and listeners, so that none of them reaches a
    // half-destroyed object.
    ulmek::setAppHooks({});
    device().deepLinkListener = nullptr;
    engine::scheduler().unscheduleAll(this);
    // The wrapper exists only once a launch has happened, and the launch is also what registers
    // this object with the share and ad handlers.
    if (_state->login.wrapper) {
        ShareViaHandler::getInstance()->removeListener(this);
        ulmek::FacebookAdHandler::getInstance()->removeListener(this);
        ulmek::TapjoyHandler::getInstance()->removeListener(this);
        ulmek::UlmekVideoAdsHandler::getInstance()->removeListener(this);
    }
    // The wrapper goes while g_mainApp and `single` are still set, so its own shutdown can use
    // them. Afterwards jabber() answers null.
    _state->login.wrapper.reset();
    g_mainApp = nullptr;
    single = nullptr;
}

void AppCore::initGLContextAttrs() {
    // Describes the context that opening the view creates, so it has to run before setUpView().
    engine::view().setGLAttributes(
        {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8});
}

bool AppCore::applicationDidFinishLaunching() {
    // A repeated launch finds the wrapper in place and keeps it, together with its session. The
    // global is set before StartApp(), so that code started there can already reach it.
    if (!g_mainApp) {
        _state->login.wrapper = std::make_unique<CMainApp>();
        g_mainApp = _state->login.wrapper.get();
        g_mainApp->StartApp();
    }
    ulmek::WebManager::getInstance()->setInBackground(false);
    addSearchPaths();
    prepareDefaults();
    ulmek::SingularHandler::getInstance()->startSession(base::Settings::text("keys.attribution_app_key"),
                                                        base::Settings::text("keys.attribution_secret"),
                                                        device().getAndroidId());
    _state->lifecycle.isInForeground = true;

    // The view comes before the sprite sheets, because textures need its graphics context.
    setUpView();
    addAllSpriteFrames();
    tablePictures::forget(); // Of an earlier launch in this process.
    showSplashForAndroid();

    FlurryHandler::getInstance()->startSession(base::Settings::text("keys.analytics_api_key"));
    FlurryHandler::getInstance()->setCaptureUncaughtException(true);
    ShareViaHandler::getInstance()->addListener(this);
    ulmek::FacebookAdHandler::getInstance()->addListener(this);
    return true;
}

void AppCore::addAllSpriteFrames() {
    // Sprite frames refer to textures, so both caches and the asset list are emptied together
    // before the sheets are loaded afresh.
    engine::textures().removeAll();
    engine::spriteFrames().removeAll();
    AssetManager* assets = AssetManager::getInstance();
    assets->clearAssetVector();
    for (const char* sheet :
         {"CardsTexture.plist", "Vexlo_Clouds_Title.plist", "Vexlo_Parallax_Items.plist", "Vexlo_LevelUp_Items.plist"})
        assets->loadAssets(sheet);
}

void AppCore::showSplashForAndroid() {
    showScene(SplashScreenAndroid::showSplash());
}

void AppCore::showStartingScene() {
    showScene(SplashScene::createScene());
}

void AppCore::showMainScene(bool showTutorialMode, bool fromStartup) {
    // A table that was still to be shown never will be, and what waits for it must not greet the next one.
    _state->tables.gameScene = nullptr;
    engine::scheduler().unschedule(this, kTablePicturesTick);
    // Drops whatever onceShown() has queued for the table. This happens before the lobby is
    // created, so anything the new scene registers is kept.
    engine::events().removeAll(kTableShownEvent);
    showScene(MainScene::createScene(showTutorialMode, fromStartup));
}

void AppCore::InitiateFontSizes() {
    _state->screens.fontSizes.fill(0);
}

int AppCore::fontSize(int index) const {
    // An index outside 0 to 8 throws std::out_of_range instead of reading past the array.
    return _state->screens.fontSizes.at(index);
}
