#include "Listeners.h"
#include "SdkTest.h"
#include "app/RewardedVideoManager.h"
#include "base/Settings.h"
#include "sdk/ads/AdmobHandler.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/FacebookAdHandler.h"
#include "sdk/ads/InMobiAdsHandler.h"
#include "sdk/ads/IronSourceRewardedVideo.h"
#include "sdk/ads/TapjoyHandler.h"

namespace test {
namespace {

using namespace ulmek;
using plugin::event::kAds;

constexpr int kLastCode = 11;

struct UnitRecorder : Recorder<UlmekAdsListener> {
    using Recorder::Recorder;
    void onAdsReceived(int type, Text unit, Text) override { note("received", type, unit); }
    void onAdsShown(int, Text, Text) override { note("shown"); }
    void onAdsDismissed(int, Text, Text) override { note("dismissed"); }
    void onAdsShownError(int, Text, Text message) override { note("error", message); }
};

class AdsTest : public SdkTest {
protected:
    /// What the listeners hear of every code in turn, each line behind its code.
    std::vector<std::string> heardByCode(const std::function<void(int code)>& send) {
        std::vector<std::string> lines;
        for (int code = 0; code <= kLastCode; ++code) {
            send(code);
            runMainThread();
            for (const std::string& line : takeHeard())
                lines.push_back(fmt::format("{} {}", code, line));
        }
        return lines;
    }
    std::vector<std::string> heardByCode(const ScriptedPlugin& script, const std::string& message) {
        return heardByCode([&](int code) { script.deliver(kAds, code, {message}); });
    }
    std::vector<std::string> heardByCode(const std::string& pluginName, int adType) {
        return heardByCode([&](int code) { plugin::onUlmekAdsResultFromJava(pluginName, adType, code, "unit", "50"); });
    }

    const std::vector<std::string> kVideoResults{"0 video received", "1 video shown", "2 video dismissed",
                                                 "6 video error", "9 video rewarded 50"};
};

TEST_F(AdsTest, RewardedVideoResultsReachAListenerOnce) {
    const ScriptedPlugin script("AdsIronSource", PluginKind::Ads);
    RewardRecorder listener(heard);
    IronSourceRewardedVideo::getInstance()->addListener(&listener);
    IronSourceRewardedVideo::getInstance()->addListener(&listener);
    EXPECT_EQ(heardByCode(script, "50"), kVideoResults);
}

TEST_F(AdsTest, AdmobSortsResultsByAdTypeAndShowsAnInterstitialAsItArrives) {
    ScriptedPlugin script("AdsAdmob", PluginKind::Ads);
    RewardRecorder videos(heard);
    UnitRecorder units(heard);
    AdmobHandler::getInstance()->addListener(&videos);
    AdmobHandler::getInstance()->addAdsListener(&units);

    EXPECT_EQ(heardByCode("AdsAdmob", AdmobHandler::kRewardedVideo), kVideoResults);
    EXPECT_THAT(heardByCode("AdsAdmob", 1),
                ElementsAre("0 received 1 unit", "1 shown", "2 dismissed", "6 error 50", "9 video rewarded 50"));
    EXPECT_THAT(script.takeCalls(), IsEmpty());
    EXPECT_THAT(heardByCode("AdsAdmob", AdmobHandler::kInterstitial), SizeIs(5));
    EXPECT_THAT(script.takeCalls(), ElementsAre(R"(showInterstialAd("unit"))"));
}

TEST_F(AdsTest, TheManagerAsksTheChosenNetworkAndACappedVideoIsNotReady) {
    ScriptedPlugin ironSource("AdsIronSource", PluginKind::Ads);
    ScriptedPlugin admob("AdsAdmob", PluginKind::Ads);
    RewardedVideoManager& videos = *RewardedVideoManager::getInstance();
    base::Settings::set("keys.rewarded_video_app_key", "key");
    videos.setRewardedVideoId("chips");
    videos.showRewardedVideoForId("chips");
    EXPECT_FALSE(videos.isVideoLoadedForPlacementId("chips"));
    EXPECT_THAT(ironSource.takeCalls(), IsEmpty());

    videos.setRewardedVideoSource(RV_SOURCE_IRONSOURCE);
    for (const bool capped : {false, true}) {
        for (const bool loaded : {false, true}) {
            ironSource.answer("isAdCapped", capped);
            ironSource.answer("isAdLoaded", loaded);
            EXPECT_EQ(videos.canShowRewardedVideoButton(), loaded && !capped);
            EXPECT_EQ(std::ranges::count(ironSource.takeCalls(), R"(loadVideoAd("key", "chips"))"), !loaded && !capped);
        }
    }

    videos.setRewardedVideoSource(RV_SOURCE_ADMOB);
    videos.setUserID("me");
    videos.loadRewardedVideoForId("unit");
    videos.showRewardedVideoForId("unit");
    EXPECT_THAT(admob.takeCalls(),
                ElementsAre(R"(setUserId("me"))", R"(loadVideoAd("unit"))", R"(showVideoAd("unit"))"));

    for (const int code : {plugin::kAdsShown, plugin::kAdsError, plugin::kAdsRewarded, plugin::kAdsDismissed}) {
        admob.report(kAds, code);
        EXPECT_EQ(videos.isRewardedVideoOpened(), code != plugin::kAdsDismissed);
    }
}

TEST_F(AdsTest, TheGenericHelperKeepsThePluginsSpellingsAndHearsOnlyItsOwnExtendedResults) {
    ScriptedPlugin script("AdDfp", PluginKind::Ads);
    UnitRecorder listener(heard);
    DFPHandler& ads = *DFPHandler::getInstance();
    ads.addListener(&listener);
    ads.setInterestitialAdUnitId("u");
    ads.setRectangleAdUnitId("u");
    ads.showInterstitialAd("u");
    ads.closeBannerAd();
    ads.showRectangleAd(1, 2, 3, 4, {{"k", "v"}}, 5, 6, 7);
    VmaxHandler::getInstance()->addBannerTestDeviceId("no plugin");
    EXPECT_THAT(script.takeCalls(), ElementsAre(R"(setinterestialAdUnitId("u"))", R"(setrectangleAdUnitId("u"))",
                                                R"(showInterstialAd("u"))", "closeBannerAds()",
                                                R"(showRectangleAd(1, 2, 3, 4, {k="v"}, 5, 6, 7))"));

    EXPECT_THAT(heardByCode("AdDfp", 4), ElementsAre("0 received 4 unit", "1 shown", "2 dismissed", "6 error 50"));
    EXPECT_THAT(heardByCode("Vmax", 4), IsEmpty());
    EXPECT_THAT(heardByCode(script, "plain"), IsEmpty());
}

TEST_F(AdsTest, OwnVideosPassTheirAddressAndReportTheirResults) {
    ScriptedPlugin script("UlmekVideoAds", PluginKind::Ads);
    OwnVideoRecorder listener(heard);
    UlmekVideoAdsHandler& videos = *UlmekVideoAdsHandler::getInstance();
    videos.addListener(&listener);

    const std::array<std::string, 3> cases[] = {
        {"http://v/a", R"({"video_url":"http://v/a"})", "http://v/a"},
        {R"({"video_url":"b"})", R"({"video_url":"{\"video_url\":\"b\"}"})", "b"},
        {R"({"other":"\\"})", R"({"video_url":"{\"other\":\"\\\\\"}"})", ""},
    };
    for (const auto& [video, json, address] : cases) {
        videos.showAd(video, "", "landing");
        EXPECT_EQ(script.lastArguments("showAd"), (java::Arguments{json, "", address, "landing"}));
    }

    const std::string result = R"({"message":"m","videoWatchTime":"12"})";
    EXPECT_THAT(heardByCode(script, result),
                ElementsAre("0 received m", "2 dismissed", "6 error m", "9 rewarded 12 " + result, "10 skipped"));
    videos.loadAd("a \"unit\"");
    script.report(kAds, plugin::kAdsError, {std::string(1'000'000, '[')});
    EXPECT_THAT(heard, ElementsAre("received a \"unit\"", "error "));
}

TEST_F(AdsTest, ANativeAdTakesOnlyMembersOfTheRightType) {
    struct Listener : Recorder<facebookAdsListener> {
        using Recorder::Recorder;
        void onNativeAdsReceived(FacebookNativeAd ad) override {
            if (ad.isError)
                note("error", ad.errorMessage);
            else
                note("ad", ad.adTag, ad.title, ad.iconWidth, ad.iconHeight);
        }
    } listener(heard);
    ScriptedPlugin script("AdsFacebook", PluginKind::Ads);
    FacebookAdHandler& ads = *FacebookAdHandler::getInstance();
    ads.addListener(&listener);
    const FacebookNativeAd ad(false, R"({"adTag":"t","title":7,"iconWidth":"120","iconHeight":90})");

    ads.logImpression(ad);
    ads.getNativeAdsParams("place");
    ads.handleclickOnNativeAd(ad);
    EXPECT_THAT(script.takeCalls(), ElementsAre(R"(getNativeAdsParams("place"))", R"(handleclick("t"))"));
    EXPECT_THAT(heardByCode(script, ad.jsonText), ElementsAre("0 ad t  0 90", "6 error " + ad.jsonText));
    EXPECT_THAT(heardByCode(script, "[]"), ElementsAre("0 error json Error", "6 error []"));
}

TEST_F(AdsTest, InMobiClosesWhatItShowedAndTellsNativeAdsFromOthers) {
    struct Listener : Recorder<InmobAdsListener> {
        using Recorder::Recorder;
        void onNativeAdsReceived(InMobiNativeAd ad) override {
            note("native", ad.title, ad.iconUrl, ad.iconWidth, ad.aspectRatio);
        }
        void onAdsReceived(Text) override { note("received"); }
        void onAdsShown(Text) override { note("shown"); }
        void onAdsDismissed(Text) override { note("dismissed"); }
        void onAdsShownError(Text) override { note("error"); }
    } listener(heard);
    ScriptedPlugin script("InMobiAds", PluginKind::Ads);
    InMobiAdsHandler& ads = *InMobiAdsHandler::getInstance();
    ads.addInMobiListener(&listener);

    ads.closeAds();
    ads.setAccountId("first");
    ads.setAccountId("second");
    ads.showAds(4, InMobiAdType::FullScreen, InMobiAdSize::Banner, "p");
    ads.closeAds();
    const std::string info = R"({InMobiSize="1", InMobiType="2", PlacementId="p"})";
    EXPECT_THAT(script.takeCalls(), ElementsAre(R"(setDeveloperInfo({InMobiID="first"}))", "showAds(" + info + ", 4)",
                                                "closeAds(" + info + ")"));

    script.report(kAds, 0, {R"({"title":"T","icon":{"url":"u","width":3,"aspectRatio":1.5}})"});
    for (const int code : {0, 1, 2, 5})
        script.report(kAds, code, {"[]"});
    EXPECT_THAT(heard, ElementsAre("native T u 3 0", "received", "shown", "dismissed", "error"));
}

TEST_F(AdsTest, TheOfferwallNeedsItsSetUpWhichHappensOnce) {
    struct Listener : Recorder<TapjoyListener> {
        using Recorder::Recorder;
        void onConnectSuccess(Text) override { note("connected"); }
        void onConnectFail(Text) override { note("not connected"); }
        void onContentReceived(Text) override { note("received"); }
        void onContentShown(Text) override { note("shown"); }
        void onContentDismissed(Text) override { note("dismissed"); }
        void onContentShownError(Text) override { note("error"); }
    } listener(heard);
    TapjoyHandler& offers = *TapjoyHandler::getInstance();
    offers.addListener(&listener);

    offers.setParams("key", "", "");
    EXPECT_THROW(offers.showOfferWall(), TapjoyException);
    EXPECT_THROW(offers.onActionComplete("id"), TapjoyException);
    offers.setParams("key", "wall", "");
    EXPECT_NO_THROW(offers.showOfferWall());

    ScriptedPlugin script("AddTapjoy", PluginKind::Ads);
    offers.setParams("first", "wall", "x");
    offers.setParams("second", "", "y");
    offers.showOfferWall();
    EXPECT_THAT(script.takeCalls(), ElementsAre(R"(setParams("first", "wall", "x"))", "showOfferWall()"));
    EXPECT_THAT(heardByCode(script, ""),
                ElementsAre("0 received", "1 shown", "2 dismissed", "6 error", "7 connected", "8 not connected"));
}

} // namespace
} // namespace test
