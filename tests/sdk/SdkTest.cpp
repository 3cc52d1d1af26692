/*
 * Builds and clears the world that each SDK test runs in, and lets asynchronous work finish at a
 * known point. The wrappers are singletons, so their state would leak from one test to the next
 * unless restart threw them away. Both the destructor and the tests use it, the latter to play a
 * new start of the app on the same profile.
 */
#include "SdkTest.h"

#include "app/RewardedVideoManager.h"
#include "base/Files.h"
#include "base/MainQueue.h"
#include "base/Settings.h"
#include "engine/net/HttpClient.h"
#include "sdk/ads/AdmobHandler.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/FacebookAdHandler.h"
#include "sdk/ads/InMobiAdsHandler.h"
#include "sdk/ads/IronSourceRewardedVideo.h"
#include "sdk/ads/TapjoyHandler.h"
#include "sdk/ads/UlmekVideoAdsHandler.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/analytics/FlurryHandler.h"
#include "sdk/analytics/SingularHandler.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/plugin/SocialAgent.h"
#include "sdk/social/FacebookHandler.h"
#include "sdk/social/ShareViaHandler.h"
#include "sdk/store/IAPurchaser.h"
#include "sdk/web/HttpThread.h"
#include "sdk/web/ImageManager.h"
#include "sdk/web/WebManager.h"
#include "social/FacebookHandlerVexlo.h"

#include <thread>

namespace test {
namespace {

// Resets the types from left to right, in the order of the list.
template <class... Singletons>
void resetAll() {
    (Singletons::resetInstance(), ...);
}

} // namespace

SdkTest::SdkTest() {
    base::setWritablePath(profile.path());
    device.emplace();
    device->methods().startRecording();
    ulmek::DeviceHelper::getInstance()->OnNetworkReachabilityChange(true);
}

SdkTest::~SdkTest() {
    restart();
    java::uninstallAllPlugins();
    base::Settings::resetToDefaults();
}

void SdkTest::restart() {
    using namespace ulmek;
    // The thread stops first so that it can post no more results. The queue is then emptied
    // without running its tasks, and only after that do the singletons they may refer to go.
    stopHttpThread();
    base::MainQueue::takeAll();
    resetAll<WebManager, ImageManager, RewardedVideoManager, AdmobHandler, IronSourceRewardedVideo, DFPHandler,
             VmaxHandler, FacebookAdHandler, InMobiAdsHandler, TapjoyHandler, UlmekVideoAdsHandler, AnalyticsHandler,
             InstallTracker, FlurryHandler, SingularHandler, FacebookHandler, FacebookHandlerVexlo, plugin::SocialAgent,
             ShareViaHandler, IAPurchaser>();
}

void SdkTest::runMainThread() {
    // A task may post further tasks, so one pass is not enough.
    while (base::MainQueue::drain() > 0) {
    }
}

void SdkTest::settle() {
    // A callback run by the drain may start another transfer. The wait is repeated until a drain
    // finds nothing to run.
    do {
        ulmek::waitUntilTransfersIdle();
        while (engine::HttpClient::getInstance()->isBusy())
            std::this_thread::yield();
    } while (base::MainQueue::drain() > 0);
}

} // namespace test
