// Reaching a table before the lobby has prepared what it draws.
#include "TableTest.h"

#include "table/TablePictures.h"

namespace {

class EntryTest : public TableTest {
protected:
    /// Taps the tile of a table of two as soon as the lobby shows, and counts the frames from the table's snapshot to
    /// its screen. The lobby's dialog stays up meanwhile.
    int framesToTheTable() {
        game.hooks().clearTraffic();
        std::vector<engine::Label*> tiles = test::Stage::findAll<engine::Label>();
        std::erase_if(tiles, [](const engine::Label* label) { return label->getString() != "NORMAL"; });
        game.tap(tiles.at(0));
        EXPECT_TRUE(game.runUntil([this] { return !game.hooks().sent("zirn:iq:sync").empty(); }, 5));
        int frames = 0;
        for (; !player.layer() && frames < kPatience; ++frames) {
            EXPECT_TRUE(game.findText("Starting.....")) << testing::PrintToString(game.texts());
            game.step();
        }
        return frames;
    }

    static constexpr int kPatience = 100;
};

TEST_F(EntryTest, TheFirstTableWaitsBehindTheDialogUntilItsPicturesAreReady) {
    const int frames = framesToTheTable();
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, kPatience);
    EXPECT_TRUE(tablePictures::ready());
    player.waitForTurn();
}

TEST_F(EntryTest, ALaterTableComesAtOnce) {
    framesToTheTable();
    player.waitForTurn();
    game.pressBack();
    game.tapText("OK");
    ASSERT_TRUE(game.waitForText("MAIN MENU"));
    game.tapText("MAIN MENU");
    game.waitForLobby();
    EXPECT_LE(framesToTheTable(), 1);
    player.waitForTurn();
}

} // namespace
