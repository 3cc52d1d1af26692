/*
 * Feeds the app ads through a scripted plugin, fetches their covers from the local server, and
 * checks what is then kept under the placement key. Each test calls receiveAd first, because it
 * returns only once the cover's transfer has ended, and then queries or clicks the ad by key.
 */
#include "LobbyTest.h"

#include "base/Settings.h"
#include "plugins/ScriptedPlugin.h"
#include "sdk/web/HttpThread.h"
#include "sdk/web/WebManager.h"

using namespace testing;

namespace {

class NativeAd : public test::LobbyTest {
protected:
    /// Asks for an ad, and answers with one whose cover is that file of the local server's.
    std::string receiveAd(const std::string& coverPath) {
        const std::string cover = server().webAddress() + coverPath;
        app().getFacebookNativeAdForKey("any placement");
        network.report(plugin::event::kAds, plugin::kAdsReceived,
                       {R"({"title": "100%s", "adTag": "tag", "coverImageUrl": ")" + cover + R"("})"});
        ulmek::waitUntilTransfersIdle();
        settle();
        return cover;
    }

    const std::string placement = base::Settings::text("ads.native_placement");
    test::ScriptedPlugin network{"AdsFacebook", java::PluginKind::Ads};
};

TEST_F(NativeAd, IsKeptUntilAnErrorAndOnlyAKeptOneIsClicked) {
    receiveAd("/pictures/avtar_2.png");
    // The percent sequence in the title must come back untouched, not be taken for a format.
    EXPECT_EQ(app().getNativeAdForKey(placement).title, "100%s");
    // The ad was requested under this key, yet it is kept only under the placement from the
    // settings.
    EXPECT_EQ(app().getNativeAdForKey("any placement").errorMessage, "Ad not loaded");
    network.takeCalls();
    app().handleAdClickForKey(placement);
    EXPECT_THAT(network.takeCalls(), ElementsAre(R"(handleclick("tag"))"));

    network.report(plugin::event::kAds, plugin::kAdsError, {"No fill"});
    app().handleAdClickForKey(placement);
    EXPECT_THAT(network.takeCalls(), IsEmpty());
}

TEST_F(NativeAd, IsReadyOnlyWithACoverThatIsAPicture) {
    for (const auto& [path, ready] :
         {std::pair{"/pictures/avtar_2.png", true}, {"/missing.png", false}, {"/help/faq.html", false}}) {
        // The key is the same in each round, so the two later covers must turn the true left by
        // the first back to false.
        const std::string cover = receiveAd(path);
        EXPECT_EQ(stored().getBoolForKey(placement), ready) << path;
        EXPECT_EQ(!ulmek::WebManager::getInstance()->getCompleteFileName(cover).empty(), ready) << path;
    }
}

} // namespace
