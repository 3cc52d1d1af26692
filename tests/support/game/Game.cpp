#include "game/Game.h"

#include "app/RewardedVideoManager.h"
#include "base/Files.h"
#include "screens/lobby/MainScene.h"
#include "sdk/ads/IronSourceRewardedVideo.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/analytics/FlurryHandler.h"
#include "sdk/analytics/SingularHandler.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/plugin/SocialAgent.h"
#include "sdk/social/FacebookHandler.h"
#include "sdk/web/WebManager.h"
#include "talk/CJabber.h"
#include "ui/LayerManger.h"
#include "ui/kit/SceneManager.h"
#include "ui/popup/PopUpDialog.h"
#include "ui/toast/NotificationManager.h"
#include "xmpp/Thread.h"

#include <cstdlib>

namespace test {
namespace {

/// Enough for the replies and pushes that follow a login, and for what they ask in turn.
constexpr double kSettleSeconds = 0.5;

template <class... Singletons>
void resetAll() {
    (Singletons::resetInstance(), ...);
}

} // namespace

Game::Game(const GameOptions& options) : Stage(options.frameSize) {
    std::filesystem::create_directory(profile());
    _server = std::make_unique<server::LocalServer>(server::Options{.dataFolder = _folder / "server",
                                                                    .assetFolder = base::assetFolder(),
                                                                    .seed = options.seed,
                                                                    .ownThread = false});
    hooks(); // Starts the record of the traffic.
    _phone = std::make_unique<desktop::Phone>(profile(), _server.get());
    afterFrame = [this] { settleNetwork(); };

    if (options.tutorialDone)
        app().tutorialCompleted(false);
    if (options.startInLobby) {
        launch();
        waitForLobby();
    }
}

Game::~Game() {
    afterFrame = nullptr;
    // The device helper lives as long as the process, so the next game would start offline.
    if (!ulmek::DeviceHelper::getInstance()->IsNetworkAvailable()) {
        device().setNetworkAvailable(true);
        step();
    }
    endApplication();
}

void Game::launch() {
    Stage::launch(_phone->application());
}

void Game::waitForLobby() {
    const auto ready = [this] {
        return !me().empty() && engine::scenes().getScreen<MainScene>() && !find<PopUpDialog>();
    };
    if (!runUntil(ready, 60))
        throw std::runtime_error("No logged-in lobby:\n" + describe());
    run(kSettleSeconds);
}

void Game::loginSocially(std::string_view name) {
    app().doFBLogin();
    waitForText(name);
    tapText(name);
    runUntil([this] { return app().isLoggedInViaFacebook(); });
    waitForLobby();
}

void Game::restart() {
    hooks().cut(me());
    endApplication();
    _phone = std::make_unique<desktop::Phone>(profile(), _server.get());
    launch();
}

void Game::endApplication() {
    engine::mainLoop().shutDown();
    // Listeners go before what they listen to.
    RewardedVideoManager::resetInstance();
    _phone.reset();
    resetAll<NotificationManager, SceneManager, LayerManger, ulmek::WebManager, ulmek::AnalyticsHandler,
             ulmek::SingularHandler, FlurryHandler, FacebookHandler, plugin::SocialAgent, ShareViaHandler,
             ulmek::IAPurchaser, ulmek::IronSourceRewardedVideo, ulmek::TapjoyHandler, ulmek::FacebookAdHandler,
             ulmek::UlmekVideoAdsHandler>();
}

void Game::enterBackground() {
    device().setInForeground(false);
    app().applicationDidEnterBackground();
    step();
}

void Game::enterForeground() {
    device().setInForeground(true);
    app().applicationWillEnterForeground();
    step();
}

bool Game::waitForText(std::string_view text, double seconds) {
    return runUntil([&] { return findTextContaining(text) != nullptr; }, seconds);
}

void Game::snapshot(const std::string& name) {
    if (const char* folder = std::getenv("VEXLO_SHOTS")) {
        std::filesystem::create_directories(folder);
        savePng(std::filesystem::path(folder) / (name + ".png"));
    }
}

std::string Game::me() {
    return CJabber::isJabberInitialised() ? CJabber::getInstance()->GetMyJid().bare().Str() : std::string();
}

void Game::settleNetwork() {
    // Not `||`: both ends must get their turn before the loop may end.
    for (bool busy = true; busy;) {
        busy = talk_base::Thread::settleAll();
        busy |= _server->poll();
    }
}

} // namespace test
