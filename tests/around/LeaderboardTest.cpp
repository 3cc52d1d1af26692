/*
 * Follows the leaderboard from the rows that AppCore receives to the board on screen. AppCore puts
 * the rows in order and keeps them as the leader info, which the board shows when it is opened
 * from the lobby. Some tests use the server's own list, others hand rows straight to AppCore to
 * reach odd ranks and an empty board. Pictures may arrive after the rows, so the tests wait for
 * them before a snapshot.
 */
#include "LobbyTest.h"

#include "screens/leaderboard/VexloLeaderBoardLayer.h"
#include "talk/CFriendStore.h"
#include "talk/CMainApp.h"

using namespace engine;
using namespace testing;

namespace {

class Leaderboard : public test::LobbyTest {
protected:
    Leaderboard() { loginSocially(); }

    // The name equals the JID, so the order of the rows can be read from the names.
    static VexloLeaderInfo row(const std::string& rank, const std::string& user) {
        VexloLeaderInfo leader;
        leader.rank = rank;
        leader.user = leader.name = user;
        leader.money = "1";
        return leader;
    }
    /// Of the avatars on the board, those that still show the default picture.
    static std::size_t placeholders() {
        return std::ranges::count(shownNodes(find<VexloLeaderBoardLayer>()), "avtar_1.png", &Node::getPictureName);
    }
};

TEST_F(Leaderboard, ShowsTheFriendsWithTheirPicturesAndScrolls) {
    choose("Leaderboard");
    auto* board = find<VexloLeaderBoardLayer>();
    ASSERT_TRUE(board) << describe();
    EXPECT_TRUE(waitFor([] { return placeholders() == 0; })) << describe(board);
    snapshot("leaderboard");
    EXPECT_TRUE(findText("Asha Verma", findPicture("vexlo_lb_mainplayer.png")));
    for (const char* medal : {"vexlo_lb_1.png", "vexlo_lb_2.png", "vexlo_lb_3.png"})
        EXPECT_EQ(countPictures(medal), 1u);
    // From the fourth on, a rank is written as a number and has no medal.
    EXPECT_TRUE(findText("4", board));

    drag({320, 200}, {320, 700});
    settle();
    // Scrolling brings up other rows, whose pictures may still be on their way.
    EXPECT_TRUE(waitFor([] { return placeholders() == 0; }));
    snapshot("leaderboard-end");
    const Label* longName = findTextContaining("Maximilian");
    ASSERT_TRUE(longName);
    EXPECT_THAT(longName->getString(), EndsWith("..."));

    // A tap beside the board must not close it; the back button does.
    tapOutside();
    EXPECT_TRUE(find<VexloLeaderBoardLayer>());
    goBack();
    EXPECT_FALSE(find<VexloLeaderBoardLayer>());
}

TEST_F(Leaderboard, PutsMeFirstAndTheOthersByTheirRankAsANumber) {
    // Compared as text, "10" would come before "9". Read as a number, "1/../../secret" is 1 and
    // leads the others, while my own row comes first in spite of its 7.
    app().OnGetVexloLeaderBoardSuccess(
        {"", {row("10", "a@x.test"), row("9", "b@x.test"), row("1/../../secret", "c@x.test"), row("7", me())}});
    std::vector<std::string> names;
    for (const VexloLeaderInfo& leader : app().getLeaderInfo()->leaders)
        names.push_back(leader.name);
    EXPECT_THAT(names, ElementsAre("Asha Verma", "c@x.test", "b@x.test", "a@x.test"));
    // A player on the board becomes known to the friend store too.
    EXPECT_TRUE(g_mainApp->GetFriendStore()->GetFriendByJabberId("b@x.test"));

    choose("Leaderboard");
    // The medal is chosen by the number 1, so the rest of that rank does not get into a picture's
    // name.
    EXPECT_EQ(countPictures("vexlo_lb_1.png"), 1u);
    goBack();

    app().OnGetVexloLeaderBoardSuccess({"", {row("1", me())}});
    choose("Leaderboard");
    EXPECT_EQ(find<TableView>()->getRowCount(), 0);
}

/// A guest who took a name, and then logs in with the social network in the same run.
class LeaderboardAfterAGuest : public test::LobbyTest {};

TEST_F(LeaderboardAfterAGuest, ShowsTheSocialNameOnMyRow) {
    tapPicture("vexlo_mainplayer_timer.png");
    settle();
    choose("EDIT");
    typeInBox("Ria Desk");
    choose("LET'S PLAY ");
    ASSERT_EQ(app().getMyNickName(), "Ria Desk");

    // The friends, who bring the account's own name, may come after the leaderboard.
    hooks().delayNext("ulmek:game:contacts", std::chrono::milliseconds(300));
    loginSocially("Ben Carter");
    settle();
    EXPECT_EQ(app().getLeaderInfo()->leaders.front().name, "Ben Carter");
    choose("Leaderboard");
    snapshot("leaderboard-after-guest");
    EXPECT_TRUE(findText("Ben Carter", findPicture("vexlo_lb_mainplayer.png"))) << describe();
    EXPECT_FALSE(shows("Ria Desk"));
}

} // namespace
