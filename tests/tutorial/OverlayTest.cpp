// The page-by-page overlay, which no screen opens.
#include "base/Files.h"
#include "game/Game.h"
#include "sdk/web/HttpThread.h"
#include "tutorial/pages/TutorialOverlay.h"
#include "web_server/WebServer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PageOverlay : public testing::Test {
protected:
    // Offers the picture under its own file name and returns its address. A missing asset throws
    // at value().
    std::string serve(const std::string& picture) {
        return web.serve("/" + picture, base::readFile(base::assetFolder() / "Tutorial" / picture).value());
    }

    void finishDownloads() {
        // The transfers have to be over before the step, which gives the game its turn to take in
        // what arrived.
        ulmek::waitUntilTransfersIdle();
        game.step();
    }

    // A template because the tests pass either a pointer to a helper or a list of addresses.
    template <class Pages>
    TutorialOverlay* withPages(const Pages& pages) {
        TutorialOverlay* overlay = TutorialOverlay::createTutorialLayer();
        overlay->setTutHelper(pages);
        return overlay;
    }

    void show(TutorialOverlay* overlay) { scenes().getScreen()->addChild(overlay, 2000); }

    /// Turns every page, and returns their widths.
    std::vector<float> readToEnd(const std::string& nextPicture = "button-green.png") {
        std::vector<float> widths;
        // Looked up anew for each page, because the overlay goes away after the last one and ends
        // the loop.
        while (const auto* overlay = game.find<TutorialOverlay>()) {
            widths.push_back(overlay->getChildByName("ShadedOverlay")->getChildByName("CurrentBG")->getWidth());
            game.tapPicture(nextPicture);
            // Keeps an overlay that won't close from looping forever; six widths then fail the
            // callers' checks.
            if (widths.size() > 5)
                break;
        }
        return widths;
    }

    test::WebServer web;
    test::Game game;
};

TEST_F(PageOverlay, ShowsThePagesThatArrivedInOrderAndThenCloses) {
    // The second address isn't served, so that page drops out: four addresses, three pages shown.
    const TutorialHelper helper(
        {serve("Circle.png"), web.url("/absent"), serve("hand_1.png"), serve("How_to_bid_iphone.jpg")});
    finishDownloads();
    TutorialOverlay* overlay = withPages(&helper);
    overlay->setBtnImgs("vexlo_tutorial_bluebtn.png", "vexlo_tutorial_skipbtn.png");
    show(overlay);
    game.tapText("Play With Friends"); // Under the overlay.

    const std::vector<float> widths = readToEnd("vexlo_tutorial_bluebtn.png");
    EXPECT_EQ(widths.size(), 3);
    // The pictures are listed from narrow to wide, so rising widths show that the order was kept.
    EXPECT_TRUE(std::ranges::is_sorted(widths));
    // The page that failed to arrive is skipped in the display but stays in the helper.
    EXPECT_EQ(helper.pages.size(), 4);
}

TEST_F(PageOverlay, ByAddressShowsOnlyCachedPages) {
    const std::vector<std::string> addresses{serve("How_to_bid_iphone.jpg"), serve("hand_1.png")};
    // Shown before anything is downloaded, so this overlay has a single page without a picture, of
    // width 0. The one made after the downloads has both pages.
    show(withPages(addresses));
    finishDownloads(); // For pages that are gone.
    EXPECT_EQ(readToEnd(), std::vector<float>{0});

    TutorialOverlay* overlay = withPages(addresses);
    overlay->setBtnImgs("vexlo_tutorial_bluebtn.png", "");
    show(overlay);
    game.snapshot("overlay");
    EXPECT_EQ(readToEnd().size(), 2);

    // Bytes that are no picture leave the default buttons.
    const unsigned char damaged[] = "no picture";
    overlay = withPages(addresses);
    overlay->setBtnImgs(damaged, damaged);
    show(overlay);
    // One tap on the default red button closes the overlay although two pages are waiting.
    game.tapPicture("glossy-red-button.png");
    EXPECT_FALSE(game.find<TutorialOverlay>());
}

} // namespace
