// Where two things meet: a link and an unfinished game, a lost session and a table, a refusal and the background.
#include "app/DefaultsKeys.h"
#include "base/Files.h"
#include "engine/storage/UserDefault.h"
#include "player/TablePlayer.h"
#include "screens/lobby/MainScene.h"
#include "table/layer/GamePlayLayer.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kJoinPrivate = "zirn:iq:joinprivatetable";
constexpr const char* kInvitation = "ulmekvexlo://vexlo?play_private=OTHER";
constexpr const char* kElsewhere = "signed in from some other location";

class Crossings : public Test {
protected:
    Crossings() { game.frameStep = std::chrono::milliseconds(50); }

    void sitDownToBid() {
        game.hooks().chooseBidder(1);
        player.sitDown(false, 2);
        player.waitForTurn();
    }

    // The conflict error is how XMPP ends a stream when another session takes its place, so no
    // second client is needed.
    void logInElsewhere() {
        game.hooks().sendRaw(game.me(),
                             "<stream:error><conflict xmlns='urn:ietf:params:xml:ns:xmpp-streams'/></stream:error>");
    }

    static bool showsLobby() { return engine::scenes().getScreen<MainScene>() != nullptr; }

    // Declared before the player, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    test::Game game;
    test::TablePlayer player{game};
};

TEST_F(Crossings, AnInvitationAtLaunchAsksBeforeAnUnfinishedGameIsLeft) {
    sitDownToBid();
    game.restart();
    desktop::Device::openDeepLink(kInvitation);
    EXPECT_TRUE(game.waitForText("leave and join other game?", 20)) << game.describe();
    // The question alone must send nothing, or the seat at the unfinished game could be lost
    // before the player has answered.
    EXPECT_THAT(game.hooks().received(kJoinPrivate), IsEmpty());

    game.tapText("CANCEL");
    player.waitForTurn();
    player.takeTurn(test::Gesture::Drag);
    // Declining drops the link as well, so it cannot run later when the table is left.
    EXPECT_FALSE(game.app().isDeepLinkExist("play_private"));
}

TEST_F(Crossings, AnInvitationRunsOnceTheUnfinishedGameProvesToBeGone) {
    sitDownToBid();
    for (const char* refused : {"game:iq:activetable", "game:iq:joinactivetable"}) {
        SCOPED_TRACE(refused);
        // Each pass counts from zero, else the join of the first would make the second find two.
        game.hooks().clearTraffic();
        game.hooks().refuseNext(refused, "Gone");
        game.app().askForActiveTable("Checking");
        // No frame runs between the check and the link, so the invitation meets a check that the
        // game has not yet seen refused.
        game.app().processDeepLink(kInvitation);
        game.run(2);
        EXPECT_TRUE(showsLobby());
        EXPECT_EQ(game.hooks().received(kJoinPrivate).size(), 1u);
    }
}

TEST_F(Crossings, ASessionLostInTheBackgroundSaysWhyInTheLobbyAndThenRejoins) {
    sitDownToBid();
    game.enterBackground();
    logInElsewhere();
    game.run(1);
    // Holding the answer back for two seconds keeps the lobby and its message up long enough to be
    // checked within one.
    game.hooks().delayNext("game:iq:activetable", std::chrono::seconds(2));
    game.enterForeground();
    EXPECT_TRUE(game.waitForText(kElsewhere, 1));
    EXPECT_TRUE(showsLobby());

    player.waitUntil([this] { return player.layer() != nullptr; }, "the table");
    player.waitForTurn();
    EXPECT_EQ(player.seen(), player.truth());
}

TEST_F(Crossings, ATableSurvivesAChangeOfNetworkInTheBackground) {
    sitDownToBid();
    player.takeTurn(test::Gesture::Drag);
    player.waitForTurn();
    game.enterBackground();
    // Off and on with no frame between them, so the network is back before the game runs again.
    game.device().setNetworkAvailable(false);
    game.device().setNetworkAvailable(true);
    game.run(1);
    game.enterForeground();
    game.run(2);
    player.waitForTurn();
    EXPECT_EQ(player.seen(), player.truth());
    // A table can look right and be dead; a turn taken shows that it still works.
    player.takeTurn(test::Gesture::Drag);
}

TEST_F(Crossings, WhatWaitedForAScreenThatNeverCameDoesNotGreetTheNextOne) {
    sitDownToBid();
    AppCore& app = game.app();
    // The table is left again before a frame has run, so the screen that this text waits for does
    // not appear.
    app.showVexloTable(app.getCurrentGame(), "Stale reason");
    app.leaveForLobby();
    app.showVexloTable(app.getCurrentGame(), "");
    EXPECT_FALSE(game.waitForText("Stale reason", 1));

    // Without this, the check above would also pass if messages no longer showed at all.
    app.OnJoinActiveTableError();
    EXPECT_TRUE(game.waitForText("Error Joining Active Game", 1));
}

TEST_F(Crossings, TheTilesWorkAfterAJoinWasRefusedInTheBackground) {
    game.hooks().refuseNext("zirn:iq:play", "No tables today");
    game.find<MainScene>()->playNowButtonPressed(nullptr, false, 2, PUBLIC_TABLE);
    // Leaving before the next frame means that the refusal meets a game in the background.
    game.enterBackground();
    game.run(1);
    game.enterForeground();
    ASSERT_TRUE(game.waitForText("No tables today"));
    game.run(1);
    game.pressBack();
    game.waitForLobby();
    player.sitDown(false, 2);
}

TEST_F(Crossings, ASocialPlayerStaysOneWhileTheServerIsDownAtLaunch) {
    game.loginSocially();
    const std::string me = game.me();
    game.restart();
    game.server().stop();
    // Forty seconds without a server must not make the game fall back to a guest, whose JID would
    // differ at the end.
    game.run(40);
    game.server().start();
    game.waitForLobby();
    EXPECT_EQ(game.me(), me);
}

TEST_F(Crossings, AGuestKeepsTheAvatarAfterTheGamesFolderHasMoved) {
    // The folder does not exist, so the picture has to be found again by its file name among the
    // present assets before it is sent to the server.
    engine::UserDefault::getInstance()->setStringForKey(keys::kGuestAvatar, "/gone/Avtar/avtar_7.png");
    game.restart();
    game.waitForLobby();
    EXPECT_EQ(game.hooks().photo(game.me()), base::readFile(base::assetFolder() / "Avtar/avtar_7.png"));
}

} // namespace
