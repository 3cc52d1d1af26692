// The table's screen by itself, on snapshots and items that are made up.
#include "TableTest.h"
#include "base/Files.h"
#include "mirror/VexloGameUiData.h"
#include "model/records/ChatRecords.h"
#include "player/MadeUpTable.h"
#include "table/UIImagePaths.h"
#include "table/VexloGameScene.h"

using namespace engine;
using namespace card;
using Item = VexloAnimationEvent;
using test::Gesture;
using test::guestInSeat;

namespace {

// Feeds the app directly with tables and items in place of the server's, so a test can bring about
// states and orders that a real game would seldom give. What came of it is read from the screen or
// from the layer's data.
class ScreenTest : public TableTest {
protected:
    TableInfo tableOf(int players) { return test::madeUpTable(game.me(), players); }

    // Replaces whatever table was there, and gives the scene a second to be on screen before
    // anything is posted or touched.
    void show(const TableInfo& table) {
        game.app().OnTableInfoReceived(table);
        game.run(1);
    }

    // Runs no frames, so several posts in a row are waiting together when the game next runs.
    void post(Item code, TableRecord record = {}) { game.app().updateUIOnNetworkEvent({code, std::move(record)}); }
    // Serves mostly as a marker: its number appears on the screen only when the items before it
    // are done with.
    void postBid(int bid) { post(Item::BidValueReceived, BidValStruct{"", "", std::to_string(bid), ""}); }
    // Needs a layer on the screen, so it must not be used once a test has removed it.
    VexloGameUiData& twin() { return *player.layer()->getTwin(); }

    static HouseStruct loose(int card) {
        return {{CardInfo(Card(card))}, std::to_string(server::valueOf(card)), "LooseCard"};
    }

    static MoveInfo moveOf(const std::string& mover, std::vector<Move> steps) {
        MoveInfo move;
        move.player = mover;
        move.steps = std::move(steps);
        return move;
    }
};

TEST_F(ScreenTest, AnItemWaitsForTheReplayAndTheBroomBeforeIt) {
    TableInfo table = tableOf(2);
    table.floor = {loose(heart(2)), loose(heart(3))};
    show(table);
    const CardInfo two(Card(heart(2))), three(Card(heart(3))), five(Card(spade(5)));
    // The five goes onto the two, and the three then onto that pair, which is named as it stands
    // after the first step. The capture takes both floor cards, so the floor is swept bare.
    MoveInfo zirn = moveOf(guestInSeat(2), {{five, {}, {two}}, {{}, {three}, {two, five}}});
    zirn.earned = true;
    zirn.earnedpoints = "55";
    post(Item::MoveReceived, zirn);
    postBid(9);

    // Within 5.5 seconds the replay is over and the broom is out, and the bid is still the made-up
    // table's 12. After 7 seconds the broom is gone and the bid posted behind the move shows as 9.
    game.run(5.5);
    EXPECT_TRUE(game.findTag(tableTag::kBroom));
    EXPECT_EQ(player.seen().bid, 12);
    game.snapshot("zirn");
    game.run(1.5);
    EXPECT_FALSE(game.findTag(tableTag::kBroom));
    EXPECT_EQ(player.seen().describe(),
              "hand [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], others [11], bid 9, points 0:55, floor");
}

TEST_F(ScreenTest, ItemsThatCannotBeShownDoNotStopThePump) {
    show(tableOf(2));
    // The made-up hand already holds this card, so dealing it again would make a double.
    CardReceivedStruct alreadyHeld;
    alreadyHeld.cards = {CardInfo(Card(club(1)))};
    CardReceivedStruct forNobody;
    forNobody.count = 4;
    const CardInfo absent(Card(heart(2)));

    // In turn: a card held already, cards for no named player, a move by someone without a seat
    // using a card that is not on the floor, and a floor without cards. The bid's text at the end
    // appears only if the pump got past them all.
    post(Item::MyCardsDealt, alreadyHeld);
    post(Item::OtherCardsDealt, forNobody);
    post(Item::MoveReceived, moveOf("stranger", {{{}, {absent}, {absent}}}));
    post(Item::FloorDealt);
    postBid(9);
    EXPECT_TRUE(game.waitForText("Bid value for this game is 9"));
}

TEST_F(ScreenTest, ADealThatFollowsAResultAtOnceIsNotClearedAwayWithIt) {
    TableInfo table = tableOf(2);
    table.baazi = true;
    table.floor = {loose(heart(2))};
    show(table);
    VexloGameResultStruct round;
    round.winner = VexloGameResultStruct::kNoWinner;
    round.notLeave = true;
    CardReceivedStruct nextHand;
    nextHand.cards = {CardInfo(Card(spade(9)))};

    // Both are posted with no frame between them, so the clearing of the old round must be over
    // before the new card is laid down. The hand ends up as the nine of spades alone, 39 + 9 = 48.
    post(Item::GameResult, round);
    post(Item::MyCardsDealt, nextHand);
    game.run(4);
    EXPECT_THAT(player.seen().describe(), testing::StartsWith("hand [48],"));
}

TEST_F(ScreenTest, NoCardIsPlayedUntilTheFloorIsFaceUp) {
    show(tableOf(2));
    // Four cards lie face down, as they do before the floor is shown. The bid is accepted, so only
    // the hidden floor is left to hold the throw back.
    player.layer()->addFourBackCardsToFloorAndRedraw();
    post(Item::BidAccepted);
    for (const Gesture gesture : {Gesture::Drag, Gesture::Taps}) {
        player.build({.steps = {{club(12), {}, {}}}}, gesture);
        EXPECT_THAT(twin().myMoveInfo.steps, testing::IsEmpty());
    }

    // Four open cards take the place of the four backs, and the same throw now makes a step.
    FloorCardStruct dealt;
    dealt.houses = {loose(heart(2)), loose(heart(3)), loose(heart(4)), loose(heart(5))};
    post(Item::FloorDealt, dealt);
    game.run(1);
    player.build({.steps = {{club(12), {}, {}}}}, Gesture::Drag);
    EXPECT_EQ(twin().myMoveInfo.steps.size(), 1u);
}

TEST_F(ScreenTest, ASceneThatHasLostItsLayerIgnoresItems) {
    show(tableOf(2));
    auto* scene = dynamic_cast<VexloGameScene*>(scenes().getRunningScene());
    // The scene keeps running without its layer, so the bid finds nothing to be shown on and must
    // be passed over.
    scene->removeLayerAndData();
    postBid(9);
    game.run(1);
    EXPECT_FALSE(player.layer());
}

TEST_F(ScreenTest, APushThatArrivesBeforeTheRebuiltSceneRunsIsShown) {
    show(tableOf(2));
    game.app().showVexloTable(nullptr, "");
    // Comes before any frame has run, when the rebuilt scene is not yet the running one. The turn
    // must wait for that scene and not get lost with the old one; being a guest's turn, it brings
    // no Done button.
    game.app().OnPlayerTurnReceived({.from = test::kMadeUpTable, .player = guestInSeat(2)});
    game.run(1);
    EXPECT_EQ(twin().gameState, VexloGameState::WaitingForMove);
    EXPECT_FALSE(game.findTag(tableTag::kDoneButton));
}

TEST_F(ScreenTest, ANewBidTurnForgetsTheLastRoundsBid) {
    show(tableOf(2));
    // The table came with a bid of 12. If that survived the new turn, tapping the button without a
    // picked card would send it in place of the alert.
    post(Item::BidTurn, BidTurnListenerStruct{.from{}, .bidder = game.me()});
    game.tapPicture(UIImagePaths::BID_BUTTON());
    dismiss("Please select a card greater than 8.");
    EXPECT_EQ(requests("bid"), 0u);
}

TEST_F(ScreenTest, AForfeitLeavesOnlyPlayAgain) {
    TableInfo table = tableOf(2);
    table.tablestate = "Quit Game";
    show(table);
    // Neither a late bid nor a touch may add anything to the screen, and the exact list of texts
    // would show it.
    postBid(9);
    game.drag(visibleSize().center(), {100, 100});
    game.run(1);
    game.snapshot("forfeit");
    EXPECT_THAT(game.texts(), testing::ElementsAre("Other player has forefeited. You win.",
                                                   "You have won 0 games out of 0 against this opponent."));

    // Leaves the request of the button as the first one recorded, which must name this table.
    game.hooks().clearTraffic();
    game.tapPicture(UIImagePaths::PLAY_AGAIN());
    ASSERT_FALSE(game.hooks().received().empty());
    EXPECT_THAT(game.hooks().received().front().xml, testing::HasSubstr("madeup@"));
}

TEST_F(ScreenTest, OnlyGuestsPicturesInTheProfileAreDeletedWithTheTable) {
    TableInfo table = tableOf(4);
    // A guest's picture is named after the part of the id before the @. This id would lead out of
    // the profile folder, and the empty one below would give a bare extension.
    table.teams[1].players[0].player = "../outside@guest.vexlo.test";
    table.teams[1].players[1].player = "";
    show(table);
    const std::string mine = game.app().getMyId() + ".jpg";
    // Both kinds of picture of the ordinary guest go. The file outside the folder, the one without
    // a name and my own stay.
    const std::pair<std::string, bool> kKept[] = {
        {"guest3.png", false}, {"guest3.jpg", false}, {"../outside.png", true}, {".png", true}, {mine, true}};
    // Written after the table is shown, so that only its closing can be what deletes them.
    for (const auto& [name, kept] : kKept)
        ASSERT_TRUE(base::writeFileAtomically(game.profile() / name, "picture"));

    game.app().showMainScene(false, false);
    game.step();
    for (const auto& [name, kept] : kKept)
        EXPECT_EQ(std::filesystem::exists(game.profile() / name), kept) << name;
}

TEST_F(ScreenTest, AFullFloorTakesNoThrownCardButStillBuilds) {
    for (const int players : {2, 4}) {
        TableInfo table = tableOf(players);
        // Gives each pass a table name of its own, so the second is not taken for the first.
        table.from += std::to_string(players);
        table.baazi = true;
        test::crowdFloor(table);
        show(table);
        game.snapshot(fmt::format("crowded-{}", players));
        const test::SeenTable before = player.seen();
        for (const Gesture gesture : {Gesture::Drag, Gesture::Taps}) {
            // Throwing needs a free place, and there is none; the card must be back in the hand
            // with nothing else moved.
            player.build({.steps = {{club(5), {}, {}}}}, gesture);
            EXPECT_EQ(player.seen(), before);
        }

        // The newest pile, which lies next to my earned pile.
        player.build({.steps = {{club(5), {}, {table.floor.back().cards.front().toCard().baseValue}}}}, Gesture::Taps);
        // Putting the same card on a pile needs no new place, so it is allowed. It is left unsent,
        // and the next pass begins with another table.
        EXPECT_EQ(twin().myMoveInfo.steps.size(), 1u);
    }
}

TEST_F(ScreenTest, SortingPutsKingsFirstAndDropsAPickedCard) {
    show(tableOf(2));
    const Vec2 first = player.pointOfCard(club(1));
    // The eight is picked up before sorting. If sorting kept it picked, the tap on the bare floor
    // would throw it and leave a step.
    game.tap(player.pointOfCard(club(8)));
    game.tap(game.findTag(tableTag::kSortButton));
    EXPECT_EQ(player.pointOfCard(club(12)), first);
    game.tap(player.pointOfBareFloor());
    EXPECT_THAT(twin().myMoveInfo.steps, testing::IsEmpty());
    // Cancel undoes a move but not the sorting: the highest card of the hand, 12, stays where the
    // 1 had been.
    player.pressCancel();
    EXPECT_EQ(player.pointOfCard(club(12)), first);
}

TEST_F(ScreenTest, TheLeavePromptNamesTheStakeWhileThereIsOne) {
    // Only a private table whose game is over has no stake. The first two cases each change one
    // half of that condition, and the stake is named again.
    const std::tuple<bool, const char*, const char*> kCases[] = {
        {false, "Game Over", "Are you sure you want to leave? You will loose up to 2000 chips."},
        {true, "waiting_for_move", "Are you sure you want to leave? You will loose up to 2000 chips."},
        {true, "Game Over", "Are you sure you want to leave?"}};
    for (const auto& [isPrivate, state, text] : kCases) {
        TableInfo table = tableOf(4);
        table.isPrivate = isPrivate;
        table.tablestate = state;
        table.buyin = 500;
        table.cpp = "10";
        show(table);
        game.pressBack();
        EXPECT_TRUE(game.findText(text)) << text;
    }
}

TEST_F(ScreenTest, ThePotCountsUpAsItsChipsArrive) {
    TableInfo table = tableOf(4);
    table.potmoney = "10";
    show(table);
    post(Item::BootValueReceived, BootValStruct());
    std::vector<std::string> shown;
    // The label is looked at over and over, and kept only when it differs from the last, which
    // leaves the order of the amounts without their duration.
    game.runUntil([&] {
        const std::string amount = game.texts(game.findTag(tableTag::kPotButton)).back();
        if (shown.empty() || shown.back() != amount)
            shown.push_back(amount);
        return twin().animationIdle;
    });
    // Ten among four players is 2 each in whole chips, so the first three arrivals show 2, 4 and
    // 6. The last goes straight to the full 10 and not to 8, which makes up for the lost
    // remainder.
    EXPECT_THAT(shown, testing::ElementsAre("$10", "", "$2", "$4", "$6", "$10"));
}

TEST_F(ScreenTest, AChatBubbleReplacesTheLastAndStaysOnScreen) {
    show(tableOf(4));
    GameMsgStruct message;
    for (const std::string& sender :
         {game.me(), guestInSeat(2), guestInSeat(3), guestInSeat(4), std::string("stranger")}) {
        message.senderId = sender;
        message.messageText = sender + std::string(200, 'w');
        player.layer()->showChatBubble(message);
        game.step();
        const Rect box = game.findTag(tableTag::kChatBubble)->getWorldBox();
        // Cutting the bubble's box to the screen must not make it smaller, at whichever seat it
        // hangs.
        EXPECT_EQ(box.intersection({{}, visibleSize()}).size, box.size) << sender;
    }
    const std::vector<std::string> texts = game.texts(game.findTag(tableTag::kChatBubble));
    // One bubble is left, and it is that of the last guest: the stranger has no seat, so his
    // message did not replace it. The text of more than 200 letters is cut to 80.
    EXPECT_THAT(texts, testing::ElementsAre(testing::AllOf(testing::StartsWith("guest4"), testing::SizeIs(80))));
    game.snapshot("chat");
    game.run(3.1);
    EXPECT_FALSE(game.findTag(tableTag::kChatBubble));
}

TEST_F(ScreenTest, APrivateTableOffersItsCodeUntilItIsFull) {
    TableInfo table = tableOf(2);
    table.tablestate = "waiting_for_players";
    table.isPrivate = true;
    table.invite_code = "482913";
    // Copied before the seat is emptied, since the same player is the one who arrives later.
    UpdateSeatStruct arrival{table.teams[1].players.front(), table.from};
    table.teams[1].players.clear();
    show(table);
    game.snapshot("private");
    EXPECT_TRUE(game.findText("482913") && game.findPicture("vexlo_ingame_invite.png"));

    post(Item::SeatUpdated, arrival);
    // The second of two players fills the table, so the code and the invitation must both be gone.
    EXPECT_FALSE(game.findText("482913") || game.findPicture("vexlo_ingame_invite.png"));
}

} // namespace
