/*
 * Feeds the promotion dialog from a local web server and checks the picture, its link and what
 * remains after a failed or late download. Showing the dialog starts a transfer, so
 * finishDownloads stands between that call and the checks, except where the picture comes from the
 * cache.
 */
#include "Dialogs.h"
#include "Pictures.h"

#include "sdk/web/HttpThread.h"
#include "web_server/WebServer.h"

using namespace engine;

namespace {

constexpr int kPictureTag = 564;
constexpr const char* kLink = "https://vexlo.test/offer";

class Promotion : public Dialogs {
protected:
    // An idle network is not enough: the game also needs some frames to take in what has arrived.
    void finishDownloads() {
        ulmek::waitUntilTransfersIdle();
        game.run(0.2);
    }

    test::WebServer web;
    // Must stay below the server, since members are initialised in order and this one calls it.
    const std::string pictureUrl = web.serve("/offer.png", bytesOfAsset("avtar_3.png"));
};

TEST_F(Promotion, ThePictureFillsThePanelAndOpensItsLink) {
    PopUpDialog* popUp = openAlert();
    popUp->showPromotionDialog(pictureUrl, kLink);
    finishDownloads();
    game.snapshot("promotion");

    Node* picture = game.findTag(kPictureTag, popUp);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWorldBox(), popUp->getBackground()->getWorldBox());
    EXPECT_TRUE(game.texts(popUp).empty());
    game.tap(picture);
    EXPECT_EQ(game.openedUrls, std::vector<std::string>{kLink});

    // Five points left of the picture's edge: such a tap closes the dialog and opens no second
    // link.
    game.tap(picture->toWorld({-5, 0}));
    EXPECT_FALSE(game.find<PopUpDialog>());
    EXPECT_EQ(game.openedUrls.size(), 1u);
}

TEST_F(Promotion, WithoutALinkATapDoesNothing) {
    PopUpDialog* popUp = openAlert();
    popUp->showPromotionDialog(pictureUrl, "");
    finishDownloads();
    game.tap(game.findTag(kPictureTag, popUp));
    EXPECT_TRUE(game.openedUrls.empty());
    EXPECT_EQ(game.find<PopUpDialog>(), popUp);
}

TEST_F(Promotion, TheReplacedMessageIsForgottenAtOnce) {
    openAlert()->showPromotionDialog(pictureUrl, kLink);
    finishDownloads();

    PopUpDialog* popUp = openAlert();
    popUp->showPromotionDialog(pictureUrl, kLink); // From the cache, within the call.
    ASSERT_TRUE(game.findTag(kPictureTag, popUp));
    popUp->setMessage(POPUP_ONE_BUTTON, "Newer");
    EXPECT_TRUE(shows("Newer"));
}

TEST_F(Promotion, ABadDownloadLeavesThePanelAsItWas) {
    // An address nobody serves, an empty body and a body that is no image.
    for (const std::string& url : {web.url("/missing"), web.serve("/empty", ""), web.serve("/text", "no picture")}) {
        SCOPED_TRACE(url);
        PopUpDialog* popUp = openAlert();
        const Size size = popUp->getBackground()->getContentSize();
        popUp->showPromotionDialog(url, kLink);
        finishDownloads();
        EXPECT_FALSE(game.findTag(kPictureTag, popUp));
        EXPECT_EQ(popUp->getBackground()->getContentSize(), size);
    }
}

TEST_F(Promotion, MayBeClosedBeforeThePictureArrives) {
    openAlert()->showPromotionDialog(web.url("/held/picture"), kLink);
    // The request has reached the server before the dialog closes, so the answer released later
    // finds its dialog gone.
    web.waitForRequests(1);
    game.pressBack();
    web.release();
    finishDownloads();
    EXPECT_FALSE(game.find<PopUpDialog>());
}

} // namespace
