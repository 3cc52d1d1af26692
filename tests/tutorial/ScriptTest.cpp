// The scripted deal, played by touch from a new player's lobby.
#include "Pupil.h"

#include "mirror/VexloGameUiData.h"
#include "protocol/Namespaces.h"
#include "table/TableTags.h"

#include <gtest/gtest.h>

using namespace engine;
using enum TouchState;
using test::Pupil;

namespace {

constexpr const char* kExitQuestion = "Do you really want to exit tutorial?";

/// What the table shows under a box, whichever way one has come to it.
std::string tableAt(int box) {
    // The hands differ by 7S. Between boxes 10 and 11 it leaves the hand together with the floor's
    // 7:7H, and the first earned pile gets its 7*.
    const std::string eleven = "hand 2H AC QS QH 6C 2S 4C 6D 3D 7S 6H";
    const std::string ten = "hand 2H AC QS QH 6C 2S 4C 6D 3D 6H";
    switch (box) {
    case 4:
    case 5:
        return "hand 2H AC QS 7D | floor 5:5D 11:JC 7:7H 3:3S | backs 0 | points 0 0";
    case 6:
    case 7:
        return "hand 2H AC QS | floor 12:5D+7D 11:JC 7:7H 3:3S | backs 0 | points 0 0";
    case 8:
    case 10:
        return eleven + " | floor 12:5D+7D 11:JC+3S+8C 7:7H | backs 11 | points 0 0";
    case 11:
        return ten + " | floor 12:5D+7D 11:JC+3S+8C | backs 11 | points 7* 0";
    case 12:
        return ten + " | floor 12:5D+7D | backs 10 | points 7* 14*";
    case 13:
        return "hand 2H AC QH 6C 2S 4C 6D 3D 6H | floor | backs 10 | points 69* 14*";
    // Boxes 1 to 3 come before any card is on the table. Box 9 would land here too, but
    // expectTableAt returns before it asks.
    default:
        return "hand | floor | backs 0 | points 0 0";
    }
}

class TutorialScript : public testing::Test {
protected:
    void expectTableAt(int box) {
        // Lets running animations settle, at box 9 as well, so that the caller can go on from
        // there.
        game.run(0.6);
        if (box == 9) // It shows the invalid move, but not when one comes back to it.
            return;
        EXPECT_EQ(pupil.table(), tableAt(box)) << "at box " << box;
    }

    // The ASSERT leaves only this helper, so a test should call it last or expect to run on after
    // a failure.
    void expectTileJoinsTable() {
        game.waitForLobby();
        game.tapPicture("vexlo_mainscreen_2btn.png");
        ASSERT_TRUE(game.runUntil([&] { return game.app().getGamePlayLayer(); })) << game.describe();
        EXPECT_TRUE(game.hooks().table(game.me()));
        EXPECT_FALSE(game.app().isTutorial());
    }

    test::Game game{{.tutorialDone = false}};
    // Must stay below game, since its constructor already plays through the lobby to the first
    // box.
    Pupil pupil{game};
};

TEST_F(TutorialScript, PlaysToItsEndWithEveryPrvAndStrayTaps) {
    game.hooks().clearTraffic();
    EXPECT_FALSE(game.findText("PRV"));
    // Steps 1 to 11 are each played twice, first with stray taps, then without them after a PRV.
    // At box 5, for example, it goes back to 4, compares the table, returns to 5 and then fidgets
    // its way to 6. The table after the last step is that of "box" 13, the congratulations.
    for (int box = 1; box <= Pupil::kBoxes; ++box) {
        if (box > 1) {
            pupil.fidgets = false;
            pupil.goBackFrom(box);
            expectTableAt(box - 1);
            pupil.goOnFrom(box - 1);
        }
        pupil.fidgets = true;
        pupil.goOnFrom(box);
        expectTableAt(box + 1);
    }
    // Reaching the congratulations doesn't yet count as having completed the tutorial.
    EXPECT_FALSE(AppCore::isTutorialCompeted());

    game.tapText("Play with Real\n   Players");
    std::vector<std::string> heard;
    for (const server::Traffic& stanza : game.hooks().received())
        if (stanza.kind != wire::ns::kPing && stanza.kind != "iq") // That acknowledges the reward's push.
            heard.push_back(stanza.kind);
    // The whole tutorial, with all its ways back, may cause just this one stanza.
    EXPECT_EQ(heard, std::vector<std::string>{"zirn:iq:tutorial"});
    expectTileJoinsTable();
}

TEST_F(TutorialScript, GoesBackToTheStartAndThroughAgain) {
    // The second way back starts from the box whose move is left half built.
    for (const int turningPoint : {Pupil::kBoxes, 9}) {
        // Each round starts at box 1, which the way back of the round before has restored.
        pupil.goOn(1, turningPoint);
        for (int box = turningPoint; box > 1; --box) {
            pupil.goBackFrom(box);
            expectTableAt(box - 1);
        }
    }
    pupil.goOn(1, Pupil::kBoxes + 1);
    expectTableAt(Pupil::kBoxes + 1);
}

TEST_F(TutorialScript, BidDoesNothingBeforeTheQueen) {
    pupil.goOn(1, 3);
    // Pressed directly, because goOnFrom would also make the touches that this test wants to make
    // itself.
    game.tapText("NEXT");
    ASSERT_TRUE(game.waitForText("Announce BID number"));
    const Node* bid = pupil.layer().getChildByTag(tableTag::kBidControls);
    game.tap(bid);
    const Vec2 queen = pupil.waitForFinger(QueenToBid, "QS");
    // The first tap came before the finger pointed at the queen, this one comes while it does.
    // Neither may place a bid until she has been touched.
    game.tap(bid);
    EXPECT_FALSE(game.findText("Bid Placed"));

    game.tap(queen);
    game.tap(bid);
    EXPECT_TRUE(game.findText("Bid Placed"));
    // The bid comes from the chosen card: a queen counts 12.
    EXPECT_EQ(pupil.layer().getTwin()->bid, 12);
}

TEST_F(TutorialScript, SurvivesFingersThatSlideOffTheirTarget) {
    pupil.goOn(1, 5);
    game.tapText("NEXT");
    const Vec2 onMyPocket = game.centerOf(game.findTag(floorTag::kMyEarnedPile));
    // The card and the pile take the touch even though it ends on the pocket, since the script
    // moves on from each to its next step. "Done" is different: after the drag the step is still
    // ConfirmHouse, and it takes a real tap to finish the house.
    game.drag(pupil.waitForFinger(SevenToBuild, "7D"), onMyPocket);
    game.drag(pupil.waitForFinger(LooseFive, "on 5D"), onMyPocket);
    game.drag(pupil.waitForFinger(ConfirmHouse, "Done"), onMyPocket);
    game.tap(pupil.waitForFinger(ConfirmHouse, "Done"));
    pupil.waitForBox(6);
    expectTableAt(6);
}

TEST_F(TutorialScript, LeavingHalfwayReachesAWorkingLobby) {
    pupil.goOn(1, 7);
    game.tap(pupil.layer().getChildByTag(tableTag::kSettingsButton));
    game.snapshot("exit");
    game.tapText("NEXT"); // Under the dialog.
    game.tapText("CANCEL");
    EXPECT_FALSE(game.findText(kExitQuestion));
    // The first Back opens the question and the second closes it again.
    game.pressBack();
    game.pressBack();
    EXPECT_FALSE(game.findText(kExitQuestion));

    // In the middle of the computer player's move.
    game.tapText("NEXT");
    game.run(3.5);
    game.pressBack();
    game.tapText("OK");
    EXPECT_TRUE(AppCore::isTutorialCompeted());
    expectTileJoinsTable();
    // Leaving early marks the tutorial as completed on the device, but unlike playing it to the
    // end it sends no tutorial stanza.
    EXPECT_TRUE(game.hooks().received("zirn:iq:tutorial").empty());
}

TEST_F(TutorialScript, ShowsItemsThatTheScriptNeverPosts) {
    using enum VexloGameState;
    using Item = VexloAnimationEvent;
    VexloGameUiData& twin = *pupil.layer().getTwin();
    const std::string me = twin.getMyPlayer()->getPlayerId();
    const std::string other = twin.playerAt(TableModel::kOtherTeam, 0)->getPlayerId();
    const auto turnOf = [](const std::string& player) {
        PlayerTurnListenerStruct turn;
        turn.player = player;
        return VexloAnimation(Item::PlayerTurn, turn);
    };
    // The order matters, as each item meets the state that the one before it left. The rejected
    // move follows my own turn and must leave the turn with me.
    const std::pair<VexloAnimation, VexloGameState> cases[] = {
        {{Item::BidTurn, BidTurnListenerStruct{"", 0, 0, other}}, BidWait},
        {{Item::BidValueReceived, BidValStruct{"", other, "11", ""}}, FirstTurn},
        {turnOf(me), MyTurn},
        {{Item::MyMoveRejected}, MyTurn},
        {turnOf(other), WaitingForMove},
        {{Item::Redealt}, VexloGameState::None},
        {{Item::GameResult, VexloGameResultStruct()}, GameOver},
    };
    for (const auto& [item, state] : cases) {
        twin.updateUIOnNetworkEvent(item);
        // While an animation runs, the item has to wait and ApplyAnimatedMoves reports false. Once
        // idle again, the layer takes it up by itself within the 0.6 seconds.
        twin.animationIdle = false;
        EXPECT_FALSE(pupil.layer().ApplyAnimatedMoves());
        twin.animationIdle = true;
        game.run(0.6);
        EXPECT_EQ(twin.gameState, state) << static_cast<int>(item.code);
    }
    // Read from the text "11" of the second item, and kept through all the items after it.
    EXPECT_EQ(twin.bid, 11);
}

class TutorialOnScreen : public testing::TestWithParam<Size> {};

TEST_P(TutorialOnScreen, ShowsEveryTextWholeAndPointsAtEveryTarget) {
    test::Game game({.frameSize = GetParam(), .tutorialDone = false});
    Pupil pupil(game);
    pupil.album = "tutorial" + std::to_string(static_cast<int>(GetParam().width));
    pupil.waitForBox(1);
    pupil.goOn(1, Pupil::kBoxes + 1);
    EXPECT_TRUE(missingPictures().empty());
}

// The width alone names both the test and its album, so no two sizes here may share one.
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialOnScreen, testing::Values(Size(640, 960), Size(540, 1170), Size(768, 1024)),
                         [](const auto& size) { return std::to_string(static_cast<int>(size.param.width)); });

} // namespace
