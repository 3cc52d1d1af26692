// Who is me, who sits where, and whose picture is which.
#include "app/AppRecords.h"
#include "base/Files.h"
#include "game/Game.h"
#include "mirror/VexloGameData.h"
#include "talk/CMainApp.h"

#include <gmock/gmock.h>

using test::Game;
using namespace testing;

namespace {

/// Seat numbers by team; the player of `mySeat` is me.
TableInfo tableOf(const std::vector<std::vector<int>>& teams, int mySeat, const std::string& me) {
    TableInfo table;
    for (const std::vector<int>& seats : teams) {
        VexloTeam& team = table.teams.emplace_back();
        for (const int seat : seats) {
            PlayerInfo& player = team.players.emplace_back();
            player.index = seat;
            // The others share one JID, so mySeat alone decides who is me.
            player.player = seat == mySeat ? me : "other@guest.vexlo.test";
        }
    }
    return table;
}

/// A free seat is 0.
std::vector<int> seatOrder(const TableInfo& table) {
    std::vector<int> seats;
    for (const VexloTeam& team : table.teams)
        for (const PlayerInfo& player : team.players)
            seats.push_back(player.seatTaken ? player.index : 0);
    return seats;
}

} // namespace

TEST(Seating, IAmFirstAndTheNextOpponentLeadsTheOtherTeam) {
    Game game;
    // Each row is my seat, my partner's, then the other team from the seat after mine. From seat 2
    // the partner is 4, and the opponents are 3 and then, past the end, 1.
    const std::vector<int> orders[] = {{1, 3, 2, 4}, {2, 4, 3, 1}, {3, 1, 4, 2}, {4, 2, 1, 3}};
    for (const std::vector<int>& order : orders) {
        // The teams go in the same way each time, so the order has to come from my seat.
        TableInfo table = tableOf({{1, 3}, {2, 4}}, order.front(), game.me());
        game.app().rearrangeTeam(table);
        EXPECT_EQ(seatOrder(table), order);
    }

    // Two teams of two are due, but seat 2 alone is taken, in the second team. That team must move
    // to the front, and three free seats must fill up the rest.
    TableInfo waiting = tableOf({{}, {2}}, 2, game.me());
    waiting.isPrivate = true;
    waiting.maxplayers = 4;
    game.app().rearrangeTeam(waiting);
    EXPECT_THAT(seatOrder(waiting), ElementsAre(2, 0, 0, 0));
}

TEST(Mirrors, RemovingOneForgetsItAsTheCurrentGame) {
    Game game;
    TableInfo table = tableOf({{1}, {2}}, 1, game.me());
    table.from = "table@game.vexlo.test";
    table.tablestate = "waiting_for_players";
    game.app().OnTableInfoReceived(table);
    // Without a current game to begin with, the check after the removal would prove nothing.
    ASSERT_TRUE(game.app().getCurrentGame());

    game.app().RemoveGameWithGameID(table.from);
    EXPECT_FALSE(game.app().getCurrentGame());
    // A bid for the forgotten table must not be sent, even though its JID is still known here.
    game.app().MakeBid(table.from, 9);
    game.run(1); // The table's scene comes up without a mirror.
    EXPECT_THAT(game.hooks().received("zirn:iq:bid"), IsEmpty());
}

TEST(Friends, AnEntryWithoutASocialIdIsMeOnlyByItsJid) {
    Game game;
    const std::string myId = game.app().getMyId();
    // Mallory's social id is empty. If an empty id could match, her entry would be taken for mine
    // and change the id and nickname checked below.
    std::vector<FriendInfo> entries{{"Mallory", "", "mallory@guest.vexlo.test", "", "0", "online", false},
                                    {"Ravi", "fb_77", "fb_77@social.vexlo.test", "", "0", "online", false}};
    // The page refers to the entries and does not copy them: the second update sees what was
    // assigned to them in between. They must outlive it.
    AppFriendsList page{entries};
    game.app().UpdateFriendsList(page);
    EXPECT_EQ(game.app().getMyId(), myId);
    EXPECT_NE(game.app().getMyNickName(), "Mallory");
    // The store knows this friend without the "fb_" that the entry's id carries.
    EXPECT_EQ(g_mainApp->GetFriendStore()->GetFriend("77")->GetFriendName(), "Ravi");

    entries = {{"Myself", "", game.me(), "", "0", "online", false}};
    game.app().UpdateFriendsList(page);
    EXPECT_EQ(game.app().getMyNickName(), "Myself");
    EXPECT_FALSE(game.app().isMe("")) << "A free seat is not me";
}

TEST(Avatars, APlayersIdNamesAFileOnlyInsideTheProfile) {
    Game game;
    const std::string picture = base::readFile(base::assetFolder() / "Avtar/avtar_5.png").value();
    ASSERT_TRUE(base::writeFileAtomically(game.profile() / "ravi.jpg", picture));
    // This file has to exist, so that the default picture below means that the path was turned
    // down and not that nothing was found.
    ASSERT_TRUE(base::writeFileAtomically(game.profile() / "../outside.png", picture));

    // The part of the JID before the "@" names the file, so "../outside" would lead one folder
    // above the profile.
    const auto pictureOf = [&](const char* id) { return game.app().getSpriteForId(id, "")->getPictureName(); };
    EXPECT_THAT(pictureOf("ravi@guest.vexlo.test"), EndsWith("ravi.jpg"));
    EXPECT_EQ(pictureOf("../outside@guest.vexlo.test"), "avtar_1.png");
}
