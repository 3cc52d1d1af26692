// Bidding and building moves by touch, and what happens to those that are wrong.
#include "TableTest.h"
#include "table/UIImagePaths.h"

using namespace card;
using namespace server;
using test::Gesture;

namespace {

// The first four cards are my hand and the last four the floor. The values make the cases below
// possible: 4 and 6 add up to the ten that already lies there, 2 on 6 reaches only 8, and 10 and
// 12 are the two cards high enough to bid.
const Cards kOpening{heart(4), club(10), club(2), club(12), /* floor */ club(6), diamond(10), diamond(7), diamond(13)};

/// The four onto the six, and both onto the ten.
const Play kCementTen{.steps = {{heart(4), {}, {club(6)}}, {0, {club(6), heart(4)}, {diamond(10)}}}};
// A step holds the hand card (0 for none), the floor pile that is moved, and the pile that it
// lands on. With `earned` set, the ten on the floor is captured instead of built upon.
const Play kCaptureTen{.steps = {{club(10), {}, {diamond(10)}}}, .earned = true};

class MoveTest : public TableTest {
protected:
    void bidTen() {
        sitDownToBid(kOpening);
        player.bid(10);
        player.waitForTurn();
    }

    // Fits only while a test has sent no move yet, since the requests are counted and not compared
    // with an earlier number.
    void expectNothingHappened() {
        EXPECT_EQ(requests("move"), 0u);
        EXPECT_TRUE(player.isMyTurn());
        EXPECT_EQ(player.seen(), player.truth());
    }
};

TEST_F(MoveTest, AHandWithoutAHighCardIsDealtAgain) {
    game.hooks().forceRedeal();
    sitDownToBid();
    const Cards first = player.seen().hand;
    EXPECT_FALSE(game.findPicture(UIImagePaths::BID_BUTTON()));
    game.snapshot("redeal");

    // Asking for the new deal uses up this turn, so the three turns below are the bid and two
    // moves.
    takeTurns(1);
    EXPECT_EQ(requests("redeal"), 1u);
    EXPECT_NE(player.seen().hand, first);
    takeTurns(3);
    EXPECT_GT(player.table().movesPlayed, 1);
}

TEST_F(MoveTest, ABidNeedsACardAboveEight) {
    sitDownToBid(kOpening);
    game.tapPicture(UIImagePaths::BID_BUTTON());
    dismiss("Please select a card greater than 8.");
    player.bid(4);
    dismiss("Please select a card greater than 8.");
    // The game turns down both tries by itself, without asking the server.
    EXPECT_EQ(requests("bid"), 0u);

    player.bid(12);
    player.waitForTurn();
    EXPECT_EQ(player.table().bid, 12);
}

class GestureTest : public MoveTest, public testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, BuildsAHouseWithTheSameSteps) {
    bidTen();
    player.play(kCementTen, GetParam());
    EXPECT_EQ(player.table().lastReceived.steps, kCementTen.steps);
    EXPECT_EQ(player.seen(), player.truth());
}

TEST_P(GestureTest, CancelPutsEverythingBack) {
    bidTen();
    // Taken before the build, because the card must come back to this very spot and not just to
    // the hand.
    const engine::Vec2 placeInHand = player.pointOfCard(heart(4));
    player.build(kCementTen, GetParam());
    EXPECT_NE(player.seen(), player.truth());
    player.pressCancel();
    expectNothingHappened();
    EXPECT_EQ(player.pointOfCard(heart(4)), placeInHand);

    // A capture that goes through shows that no step of the cancelled house was left over to be
    // sent along with it.
    player.play(kCaptureTen, GetParam());
}

TEST_P(GestureTest, AnIllegalMoveShowsItsReasonAndIsUndone) {
    // All are tried as the opening move after a bid of 10. An empty destination is a throw, and
    // the 2 is not the ten that was bid; 2 on 6 makes 8, under the least house of 9; and a 2
    // cannot capture a 7.
    const std::pair<Play, std::string> kCases[] = {
        {{}, "Please make some move first"},
        {{.steps = {{club(2), {}, {}}}}, "You must throw the card with value equal to bid"},
        {{.steps = {{club(2), {}, {club(6)}}}}, "You can make a house of values 9 to 13 only"},
        {{.steps = {{club(2), {}, {diamond(7)}}}, .earned = true}, "Invalid Move"},
    };
    bidTen();
    // The cases can share one table because each leaves the turn unspent and the cards where they
    // were.
    for (const auto& [play, reason] : kCases) {
        SCOPED_TRACE(reason);
        player.attempt(play, GetParam());
        dismiss(reason);
        expectNothingHappened();
    }

    // Once the opening move is made, the same empty move gets its reason with a prefix.
    takeTurns(1);
    player.pressDone();
    dismiss("Invalid move : Please make some move first");
}

INSTANTIATE_TEST_SUITE_P(By, GestureTest, testing::Values(Gesture::Drag, Gesture::Taps),
                         [](const auto& info) { return info.param == Gesture::Drag ? "Drag" : "Taps"; });

TEST_F(MoveTest, AnUnsteadyClickIsATapAndAnAbandonedDragIsNothing) {
    bidTen();
    // The finger slips by a few points between down and up, which must still count as a tap and
    // not as a drag.
    const auto unsteadyTap = [this](engine::Vec2 point) {
        game.touchDown(point);
        game.touchMove(point + engine::Vec2(3, -2));
        game.touchUp(point + engine::Vec2(3, -2));
        game.run(1.2);
    };
    unsteadyTap(player.pointOfCard(heart(4)));
    unsteadyTap(player.pointOfPile({club(6)}));
    const test::SeenTable halfBuilt = player.seen();

    // A drag that ends on bare floor must add no step and put the pile back where it lay, with the
    // half-built house untouched.
    const engine::Vec2 king = player.pointOfPile({diamond(13)});
    game.drag(king, player.pointOfBareFloor());
    game.run(1.2);
    EXPECT_EQ(player.seen(), halfBuilt);
    EXPECT_EQ(player.pointOfPile({diamond(13)}), king);

    // The second step is dragged although the first was tapped. The steps sent are exactly the two
    // of the house, so the king's drag left no trace.
    game.drag(player.pointOfPile({club(6), heart(4)}), player.pointOfPile({diamond(10)}));
    player.pressDone();
    EXPECT_EQ(player.table().lastPlayed.steps, kCementTen.steps);
}

TEST_F(MoveTest, AMoveThatTheServerRefusesIsTakenBack) {
    bidTen();
    // A refused move leaves the turn with me and the cards in place, so the second play is again
    // an opening move and still possible. The refusal serves one request and is set anew for each.
    for (const Play& play : {kCementTen, kCaptureTen}) {
        game.hooks().refuseNext("zirn:iq:move", "Not today");
        player.attempt(play, Gesture::Drag);
        dismiss("Not today");
        player.waitForTurn();
        EXPECT_EQ(player.seen(), player.truth());
    }
    takeTurns(2);
}

TEST_F(MoveTest, ACaptureInFlightIsSentWhenTheAppIsHidden) {
    bidTen();
    player.build(kCaptureTen, Gesture::Taps);
    // The test does not wait for the capture to finish before it hides the app, yet the server
    // must have the move by then.
    game.tap(player.pointOfEarnedPile());
    game.enterBackground();
    EXPECT_EQ(player.table().movesPlayed, 1);
    game.enterForeground();
    takeTurns(1);
}

TEST_F(MoveTest, ATurnThatRunsOutIsPlayedByTheServerUntilIAmBack) {
    bidTen();
    // The pile is still under the finger when the time is up.
    player.build({.steps = {{club(2), {}, {diamond(7)}}}}, Gesture::Drag);
    // The finger stays down through the server's move and is lifted only afterwards, when the drag
    // must not turn into a move of mine.
    game.touchDown(player.pointOfPile({diamond(13)}));
    game.touchMove(player.pointOfBareFloor());
    player.waitUntil([this] { return player.movesCompared == 1; }, "the server's move");
    game.touchUp(player.pointOfBareFloor());
    EXPECT_EQ(requests("move"), 0u);
    EXPECT_EQ(std::ranges::count(game.sounds, "timer.mp3"), 1);
    EXPECT_FALSE(player.table().seatOf(game.me())->away);

    // The notice says "more than three turns", and comes only with the fourth in a row.
    player.waitUntil([this] { return game.findText("I am Back") != nullptr; }, "the notice", 600);
    EXPECT_EQ(player.table().movesPlayed, 7);
    EXPECT_EQ(std::ranges::count(game.sounds, "timer.mp3"), 4);
    game.snapshot("away");

    game.tapText("I am Back");
    takeTurns(2);
    EXPECT_FALSE(player.table().seatOf(game.me())->away);
    // Only the two moves made after coming back are mine; those of the missed turns were never
    // requested by the game.
    EXPECT_EQ(requests("move"), 2u);
}

} // namespace
