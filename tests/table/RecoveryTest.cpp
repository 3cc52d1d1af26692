// Leaving a table, losing it and finding it again.
#include "TableTest.h"

#include "server/web/Site.h"

namespace {

class RecoveryTest : public TableTest {
protected:
    void askToLeave() {
        game.tap(player.layer()->getChildByTag(tableTag::kSettingsButton));
        game.tapText("OK");
    }

    // Reaching the lobby is not enough: a leftover of the old table could still block the next
    // one, so a new game is begun and a turn taken in it.
    void expectWorkingLobby() {
        game.waitForLobby();
        EXPECT_FALSE(game.app().getCurrentGame());
        player.sitDown(false, 2);
        takeTurns(1);
    }

    /// Taps away the one notice of a game that the server's stop ended: the player kept `chips`, and the notice comes
    /// no more.
    void dismissTheNoticeOfALostGame(std::int64_t chips) {
        // Callers must clear the recorded traffic after the server's restart and before the notice
        // is sent, because the last check counts the admin messages of both launches together.
        const std::string notice = server::site::kGameEndedWithServer;
        game.tapText("OK");
        game.waitForLobby();
        EXPECT_FALSE(game.findText(notice));
        EXPECT_EQ(game.hooks().chips(game.me()), chips);
        EXPECT_EQ(game.app().getMyMoney(), chips);

        // A second launch, with two seconds for a repeated notice to show up, proves that the
        // server has forgotten it.
        game.restart();
        game.waitForLobby();
        game.run(2);
        EXPECT_FALSE(game.findText(notice));
        EXPECT_EQ(game.hooks().sent("ulmek:game:adminmessage").size(), 1u);
    }
};

TEST_F(RecoveryTest, LeavingInTheMiddleOfAMoveReachesTheLobby) {
    sitDownToBid();
    takeTurns(2);
    // The steps are laid out on the screen but not sent, so the table is left with an unfinished
    // move on it.
    player.build(*game.hooks().suggestMove(game.me()), test::Gesture::Drag);
    askToLeave();
    ASSERT_TRUE(game.waitForText("MAIN MENU"));
    game.tapText("MAIN MENU");
    expectWorkingLobby();
}

TEST_F(RecoveryTest, LeavingCostsWhatThePromptSays) {
    for (const int players : {2, 4}) {
        player.sitDown(false, players);
        player.waitForTurn();
        // Read when already seated and at my turn, so the difference taken later is the price of
        // leaving alone.
        const std::int64_t chips = game.hooks().chips(game.me());
        game.pressBack();
        // Copied now, since the OK below closes the prompt that owns the text.
        const std::string prompt = game.findTextContaining("You will loose")->getString();
        game.tapText("OK");
        ASSERT_TRUE(game.waitForText("MAIN MENU"));
        // The space before the number keeps a shorter amount from matching the tail of a longer
        // one: 500 would otherwise be found in 1500.
        EXPECT_THAT(prompt, testing::HasSubstr(fmt::format(" {} chips", chips - game.hooks().chips(game.me()))));
        game.tapText("MAIN MENU");
        game.waitForLobby();
    }
}

TEST_F(RecoveryTest, LeavingBeforeTheDealReachesTheLobby) {
    player.sitDown(false, 2);
    // One second is waited instead of my turn, to leave while the table is not yet dealt. There is
    // no result to click through, and the lobby follows directly.
    game.run(1);
    askToLeave();
    expectWorkingLobby();
}

TEST_F(RecoveryTest, ARefusedLeaveGivesTheTableBack) {
    sitDownToBid();
    game.hooks().refuseNext("zirn:iq:leave", "Stay");
    askToLeave();
    game.run(1);
    EXPECT_EQ(requests("leave"), 1u);
    // The refusal must also take down the waiting notice, or the table would stay covered and the
    // two turns could not be played.
    EXPECT_FALSE(game.findText("Processing.."));
    takeTurns(2);
}

TEST_F(RecoveryTest, ARefusedRejoinShowsItsErrorInTheLobby) {
    sitDownToBid();
    // Set before the cut, because the game asks for its table again by itself once it has
    // reconnected.
    game.hooks().refuseNext("game:iq:joinactivetable", "Gone");
    game.hooks().cut(game.me());
    player.waitUntil(showsLobby, "the lobby");
    EXPECT_TRUE(game.waitForText("Error Joining Active Game", 1));
    EXPECT_FALSE(game.app().getCurrentGame());
}

TEST_F(RecoveryTest, ARefusedPlayAgainShowsItsErrorInTheLobby) {
    sitDownToBid();
    askToLeave();
    ASSERT_TRUE(game.waitForText("PLAY AGAIN"));
    // Set only now, so that it meets the request of PLAY AGAIN and not one made while sitting
    // down.
    game.hooks().refuseNext("zirn:iq:play", "No tables today");
    game.tapText("PLAY AGAIN");
    player.waitUntil(showsLobby, "the lobby");
    dismiss("No tables today");
    expectWorkingLobby();
}

TEST_F(RecoveryTest, AWrongCodeAtATableShowsItsErrorInTheLobby) {
    sitDownToBid();
    game.hooks().refuseNext("zirn:iq:joinprivatetable", "No such table");
    // Called on the app directly, since the player is at a table and not in front of the lobby's
    // controls.
    game.app().joinCreatePrivate("000000");
    player.waitUntil(showsLobby, "the lobby");
    dismiss("No such table");
}

TEST_F(RecoveryTest, AGameThatEndsWithTheServerIsToldOfOnceAtTheNextLaunchAndCostsNothing) {
    const std::string notice = server::site::kGameEndedWithServer;
    sitDownToBid();
    takeTurns(2);
    // Noted while the game is still on; the same sum must be there after the server has ended it.
    const std::int64_t chips = game.hooks().chips(game.me());
    // The program and its built-in server end together.
    game.server().stop();
    game.server().start();
    // From here on the traffic belongs to the new launch, which lets the notice be counted.
    game.hooks().clearTraffic();
    game.restart();
    ASSERT_TRUE(game.waitForText(notice, 30)) << testing::PrintToString(game.texts());
    EXPECT_TRUE(showsLobby());
    game.snapshot("game-ended-with-server");
    game.run(1);
    dismissTheNoticeOfALostGame(chips);
}

// Declared ahead because the two types need each other: `Whereabouts` points to a method of the
// test, and the test takes `Whereabouts` as its parameter.
class ServerRestartTest;

/// Where a player is when a server of its own, which outlives the game, stops and starts again on the same data.
struct Whereabouts {
    const char* name;
    void (ServerRestartTest::*arrange)();
};

// The two arrangements are public because the table of parameters below takes their addresses from
// outside the class.
class ServerRestartTest : public RecoveryTest, public testing::WithParamInterface<Whereabouts> {
public:
    void sitAtADealtTable() {
        sitDownToBid();
        takeTurns(2);
    }

    /// The server still seats him and plays for him, but the table would not take him back.
    void goToTheLobbyWhileTheGameGoesOn() {
        sitDownToBid();
        game.hooks().refuseNext("game:iq:joinactivetable", "Gone");
        game.hooks().cut(game.me());
        player.waitUntil(showsLobby, "the lobby");
        // Long enough for the error of the refused rejoin to fade, so that the later notice is not
        // mixed up with it. The server must still have the table, or there would be no game for
        // its stop to end.
        game.run(5);
        ASSERT_FALSE(game.findText("Error Joining Active Game"));
        ASSERT_TRUE(game.hooks().table(game.me()));
    }
};

const Whereabouts kWhereabouts[] = {
    {"AtADealtTable", &ServerRestartTest::sitAtADealtTable},
    {"InTheLobby", &ServerRestartTest::goToTheLobbyWhileTheGameGoesOn},
};

TEST_P(ServerRestartTest, EndsInTheLobbyUnderOneNoticeThatTheGameCostNothing) {
    const std::string notice = server::site::kGameEndedWithServer;
    (this->*GetParam().arrange)();
    const std::int64_t chips = game.hooks().chips(game.me());
    game.server().stop();
    game.server().start();
    // Clears the login made before the stop, so that the wait below can be satisfied only by a new
    // one.
    game.hooks().clearTraffic();

    // The game notices only by its keep-alive, and then logs in again.
    player.waitUntil([this] { return !game.hooks().sent("game:iq:activetable").empty(); }, "a new login");
    game.run(5);
    game.snapshot(std::string("server-restarted-") + GetParam().name);
    EXPECT_TRUE(showsLobby());
    // Counted and not merely found, since a notice laid over a second copy of itself would look
    // the same.
    EXPECT_EQ(std::ranges::count(game.texts(), notice), 1) << testing::PrintToString(game.texts());
    EXPECT_FALSE(game.app().getCurrentGame());
    dismissTheNoticeOfALostGame(chips);
}

INSTANTIATE_TEST_SUITE_P(A, ServerRestartTest, testing::ValuesIn(kWhereabouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct Mishap {
    const char* name;
    void (*strike)(test::Game&);
};

// The wrong hash does nothing until the next move is delivered, while the cut and the restart
// strike at once. The test has to treat them differently for that reason.
const Mishap kMishaps[] = {
    {"WrongHash", [](test::Game& game) { game.hooks().corruptNext("zirn:iq:moverecv"); }},
    {"DroppedSocket", [](test::Game& game) { game.hooks().cut(game.me()); }},
    {"Restart", [](test::Game& game) { game.restart(); }},
};

/// The number is of my bids and moves before it.
class MishapTest : public TableTest, public testing::WithParamInterface<std::tuple<Mishap, int>> {};

TEST_P(MishapTest, EndsAtTheSameTable) {
    const auto& [mishap, turnsBefore] = GetParam();
    sitDownToBid();
    takeTurns(turnsBefore);
    const std::string table = player.table().jid;
    // The snapshot request is the sign of a rejoin and is counted at the end, so earlier ones must
    // not be in the record.
    game.hooks().clearTraffic();

    mishap.strike(game);
    const auto hasRejoined = [this] { return !game.hooks().sent("zirn:iq:sync").empty(); };
    // Turns are taken until a spoiled move has been delivered and noticed. The comparison is made
    // through a string view because two plain pointers would be compared by address.
    if (mishap.name == std::string_view("WrongHash"))
        while (!hasRejoined())
            takeTurns(1);
    player.waitUntil(hasRejoined, "a snapshot");
    game.run(2);

    // The rejoined table must still be playable, and playing on must not bring a second snapshot,
    // as the count below checks.
    takeTurns(3);
    EXPECT_EQ(player.table().jid, table);
    EXPECT_EQ(player.seen(), player.truth());
    EXPECT_EQ(game.hooks().sent("zirn:iq:sync").size(), 1u);
    EXPECT_FALSE(player.table().seatOf(game.me())->away);
}

// Three mishaps at three moments give nine cases. 0 strikes before my bid, 1 after it, and 5 after
// the bid and four moves; a name reads like RestartAfterTurn5.
INSTANTIATE_TEST_SUITE_P(A, MishapTest, testing::Combine(testing::ValuesIn(kMishaps), testing::Values(0, 1, 5)),
                         [](const auto& info) {
                             return fmt::format("{}AfterTurn{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

} // namespace
