// The invite screen.
#include "SocialTest.h"

#include "social/invite/InviteLayer.h"

namespace test {
namespace {

class InviteScreen : public SocialTest {
protected:
    static constexpr int kMaskTag = 509;

    InviteScreen() { game.loginSocially(); }

    InviteLayer* open() {
        game.app().removeAllLayerPtrs();
        game.app().showInviteLayer("private");
        game.run(0.5);
        return game.find<InviteLayer>();
    }

    int rows() { return game.find<engine::TableView>()->getRowCount(); }
    std::vector<std::string> names() { return game.texts(game.find<engine::TableView>()); }
};

TEST_F(InviteScreen, ListsAndSearchesEachTabsFriendsButNeverThePlayer) {
    addFriends(2, false);
    open();
    EXPECT_THAT(names(), SizeIs(7));
    // Waits until Ben's mask has got its one child, so that the snapshot doesn't depend on when
    // that happens.
    EXPECT_TRUE(game.waitFor(
        [&] { return game.findText("BEN CA..")->getParent()->getChildByTag(kMaskTag)->getChildrenCount() == 1; }));
    snapshot("invite-challenge");

    game.tap(game.find<engine::EditBox>());
    game.type("ER");
    // The tiles cut names short, but the search looks at the whole name: "ER" is found in Ben
    // Carter, not in the "BEN CA.." on display.
    EXPECT_THAT(names(), ElementsAre("BEN CA..", "MAXIMI.."));
    // Typing goes on after the "ER", so the search is now for "ERma". An empty result still keeps
    // one row.
    game.type("ma");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_EQ(rows(), 1);

    game.tapText("INVITE");
    snapshot("invite-invite");
    EXPECT_THAT(names(), ElementsAre("FRIEND 0", "WILHEL.."));
    EXPECT_EQ(game.find<engine::EditBox>()->getText(), "");

    game.pressBack();
    EXPECT_TRUE(game.find<InviteLayer>());
    EXPECT_EQ(game.sounds.back(), "JX_SD_UI_ButtonTap_v3.mp3");
}

TEST_F(InviteScreen, HasFourFriendsToARowAndOneRowMore) {
    // The count is friends / 4 + 1, rounded down: 3 give 0 + 1 = 1, 4 give 1 + 1 = 2 and 200 give
    // 50 + 1 = 51.
    for (const auto& [friends, expected] : {std::pair{0, 1}, {3, 1}, {4, 2}, {200, 51}}) {
        makeUpFriends(friends);
        open()->showCloseButton();
        EXPECT_EQ(rows(), expected);
        snapshot(fmt::format("invite-{}", friends));
    }

    // A finger on a friend scrolls, also through a roster that a logout has emptied meanwhile.
    makeUpFriends(0);
    // This is still the screen that was opened with 200 friends, while the roster behind it is now
    // empty.
    const engine::TableView* table = game.find<engine::TableView>();
    const engine::Vec2 start = game.centerOf(game.findPicture("invite_overlay.png", table->cellAtIndex(2)));
    game.drag(start, start + engine::Vec2(0, 500));
    // A row out of sight has no cell, so the null shows that the table has scrolled.
    EXPECT_FALSE(table->cellAtIndex(0));
    EXPECT_THAT(names(), testing::Not(IsEmpty()));
}

} // namespace
} // namespace test
