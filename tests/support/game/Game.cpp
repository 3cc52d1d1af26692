#include "game/Game.h"

#include "app/RewardedVideoManager.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/graphics/PictureDecoder.h"
#include "engine/net/HttpClient.h"
#include "screens/lobby/MainScene.h"
#include "sdk/ads/IronSourceRewardedVideo.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/analytics/FlurryHandler.h"
#include "sdk/analytics/SingularHandler.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHelper.h"
#include "sdk/device/PushNotificationHelper.h"
#include "sdk/location/LocationManager.h"
#include "sdk/location/LocationRetriever.h"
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
/// Of real time.
constexpr std::chrono::milliseconds kWebPatience{20};

template <class... Singletons>
void resetAll() {
    (Singletons::resetInstance(), ...);
}

} // namespace

Game::Game(const GameOptions& options)
    : Stage(options.frameSize), _seed(options.seed), _settlePictures(options.settlePictures) {
    base::Random::seed(options.seed);
    std::filesystem::create_directory(profile());
    _server = std::make_unique<server::LocalServer>(server::Options{.dataFolder = _folder / "server",
                                                                    .assetFolder = base::assetFolder(),
                                                                    .seed = options.seed,
                                                                    .ownThread = false});
    hooks().setAfterTelling([this] { settleNetwork(); }); // Also starts the record of the traffic.
    _phone = std::make_unique<desktop::Phone>(profile(), _server.get(), _seed);
    // What a launch, a touch or a timer of the frame sets off on the client's threads is in before the frame takes its
    // queue. The server isn't asked then, so its answer comes a frame later, as it would on a phone.
    beforeQueue = [this] { settleNetwork(false); };
    afterFrame = [this] { settleNetwork(); };
    // And what the test set off itself between two frames, a call into the game say, happens at the time it was set
    // off, not after the next frame's step as the threads' pace has it.
    beforeClockMoves = [this] { settleNetwork(false); };

    if (options.tutorialDone)
        app().tutorialCompleted(false);
    if (options.startInLobby) {
        launch();
        waitForLobby();
    }
}

Game::~Game() {
    beforeQueue = nullptr;
    afterFrame = nullptr;
    endApplication();
    // These live as long as the process: the next game finds them as a new launch would, online for one.
    ulmek::DeviceHelper::getInstance()->reset();
    ulmek::PushNotificationHelper::getInstance()->reset();
    resetAll<ulmek::LocationManager, ulmek::LocationRetriever>();
    GameHelper::getInstance()->dropMessages();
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
    _phone = std::make_unique<desktop::Phone>(profile(), _server.get(), _seed);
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

void Game::settleNetwork(bool withServer) {
    // Not `||`: both ends must get their turn before the loop may end.
    for (bool busy = true; busy;) {
        busy = talk_base::Thread::settleAll();
        busy |= withServer && _server->pollSockets();
        // Timers only with the client and the sockets quiet: else a timer's push could come before or after an answer
        // that the client was still writing, as the machine's pace has it.
        if (withServer && !busy)
            busy = _server->runTimers();
        // A web answer arrives on a thread of its own, whenever the machine gets round to it: it must be in now. The
        // wait ends now and then, so that a transfer that the server has to answer gets the chance.
        if (engine::HttpClient* web = engine::HttpClient::getInstance(); !busy && web->isBusy()) {
            web->waitUntilIdle(kWebPatience);
            busy = true;
        }
    }
    if (_settlePictures)
        engine::pictureDecoder().waitUntilFinished();
}

} // namespace test
