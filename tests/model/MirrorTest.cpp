/*
 * Feeds the mirror snapshots, events and answers and checks both its own state and what it tells
 * the host. Snapshots come first: what they replace, what they keep, and how badly formed they may
 * be. The next tests cover the queue, where a request waits for the previous answer and events
 * wait with it. The rest deals with moves that do not fit the floor, with house owners, with
 * seats, and with notices and chat.
 */
#include "MirrorFixture.h"
#include "mirror/VexloGameUiData.h"

using testing::ElementsAre, testing::IsEmpty;
using Mirror = MirrorFixture;

TEST_F(Mirror, ASnapshotReplacesTheDealAndDropsAllWaitingWork) {
    sit(snapshotOf(4, "1c", "2d"));
    mirror->setSortButtonTapped(true);
    // The move goes out and stays unanswered, so the leave request and the redeal event behind it
    // have to wait. The second snapshot drops both, as neither shows up in calls or items.
    mirror->SendMove(sending("move"));
    mirror->sendLeave(sending("leave"));
    push(Event::RedealSuccess);

    // Both houses hold the same cards in a different order, and one of them is kept.
    TableInfo snapshot = snapshotOf(4, "1c Ks", "B9! 5d 4h, B9 4h 5d");
    snapshot.bid = 11;
    snapshot.index = 4;
    snapshot.tablestate = "His Turn";
    snapshot.teams[1].earned = wire("7c 7d");
    snapshot.teams[1].earnedpoints = "12";
    mirror->setTableInfo(snapshot);
    // 7 * 11 + 3 * (1 + 52) + 18 + 30 = 284, with the doubled house counted once.
    EXPECT_EQ(mirror->hash, "284");
    EXPECT_EQ(text(*mirror->getMyPlayerHand()), "Ks 1c");
    EXPECT_EQ(text(*mirror->getOtherPlayerHand(kPartner)), "?? ??");
    EXPECT_EQ(text(mirror->table), "B9 5d 4h");
    EXPECT_THAT(ownersOf(*mirror->table.houses[0]), ElementsAre(kMe));
    // The two cards earned by the other team stand as a single face-down card.
    EXPECT_EQ(text(mirror->playerAt(1, 0)->earned), "??");
    EXPECT_EQ(mirror->otherEarnedPoints, "12");
    EXPECT_EQ(mirror->turnInfo.player, kNext);
    EXPECT_EQ(mirror->getCurrentStateString(), "Opponent's Turn");

    // Handled at once, which shows that the unanswered move no longer holds up events.
    push(Event::KillUser, turnOf(kNext));
    EXPECT_THAT(host.items, ElementsAre(Item::PlayerKilled));
    EXPECT_THAT(host.calls, ElementsAre("move"));

    // The sign and any text after the digits are ignored. The last refused value is the smallest
    // 32-bit int, which has no positive counterpart.
    for (const char* sent : {"284", "-284", "284abc"})
        EXPECT_TRUE(mirror->checkGameStateHash(sent)) << sent;
    for (const char* sent : {"", "285", "-2147483648"})
        EXPECT_FALSE(mirror->checkGameStateHash(sent)) << sent;
}

TEST_F(Mirror, ASnapshotFromAfterTheFirstMoveEndsItsRules) {
    TableInfo snapshot = snapshotOf(2);
    sit(snapshot);
    for (const auto& [state, stillDue] :
         {std::pair{"waiting_for_bid", true}, {"1st Turn", true}, {"waiting_for_move", false}}) {
        // Set again before each snapshot, so that every state is judged on its own.
        mirror->myBidTurn = true;
        snapshot.tablestate = state;
        mirror->setTableInfo(snapshot);
        EXPECT_EQ(mirror->myBidTurn, stillDue) << state;
    }
}

TEST_F(Mirror, SurvivesSnapshotsOfAnyShape) {
    for (const int seats : {-4, 0, 2, 4, 2'000'000'000}) {
        for (const int teamCount : {0, 1, 3}) {
            TableInfo snapshot = snapshotOf(4, "1c", "B9! 4c 5c");
            snapshot.maxplayers = seats;
            snapshot.bid = 2'000'000'000;
            snapshot.teams[0].players.push_back(seat(9, "extra@test"));
            snapshot.teams[1].players[0].cardcount = 2'000'000'000;
            // Cut or padded last, so with no teams even my own seat and hand are missing from the
            // snapshot.
            snapshot.teams.resize(teamCount);
            // None of these is a card from 1 to 52, and the value is not a number. The house is
            // still kept, with value 0.
            snapshot.floor.push_back({{CardInfo("53"), CardInfo("-7"), CardInfo("x")}, "nine", "Cemented", true});
            sit(snapshot);
            EXPECT_EQ(mirror->table.houses[1]->value, 0);

            push(Event::SeatUpdated, UpdateSeatStruct{seat(-3, kNext), kTable});
            push(Event::SendMoveSuccess, moveOf(kMe, {cardStep("1c", "4c 5c")}, 0, "Breakable", 10));
            push(Event::CardsMoveReceived, moveOf("stranger@test", {cardStep("2c")}, 0));
            // The two houses of the snapshot and the 2c: a mover without a seat still puts a card
            // on the floor.
            EXPECT_EQ(VexloGameUiData(*mirror).table.houses.size(), 3u);
        }
    }
}

TEST_F(Mirror, KeepsRoundResultsOnlyWhileTheGameGoesOn) {
    TableInfo snapshot = snapshotOf(4);
    snapshot.baazi = true;
    snapshot.teams[0].rounds[1] = {"60", "1"};
    sit(snapshot);
    // The second snapshot has no rounds, yet the results of the first remain while the game goes
    // on.
    snapshot.teams[0].rounds.clear();
    mirror->setTableInfo(snapshot);
    ASSERT_EQ(mirror->roundResults.size(), 2u);
    EXPECT_EQ(mirror->roundResults[1].players[1].playerid, kPrevious);

    VexloGameResultStruct result;
    result.teams.resize(2);
    result.teams[0].rounds = {{1, {"60", "1"}}, {2, {"30", "0"}}};
    push(Event::GameResultsReceived, result);
    EXPECT_EQ(mirror->roundResults.at(0).rounds.size(), 2u);
    // Naming a winner is the one change from the previous result, and it empties the list.
    result.winner = 0;
    push(Event::GameResultsReceived, result);
    EXPECT_THAT(mirror->roundResults, IsEmpty());
}

TEST_F(Mirror, SendsOneRequestAtATime) {
    sit(snapshotOf(2));
    // Only the move is sent. Its refusal releases the redeal, and RedealSuccess, though it comes
    // by push, releases the bid.
    mirror->SendMove(sending("move"));
    mirror->sendRedeal(sending("redeal"));
    mirror->MakeBid(sending("bid"));
    EXPECT_THAT(host.calls, ElementsAre("move"));

    MoveInfo refused;
    refused.error = "Not your turn";
    answer(Event::SendMoveError, refused);
    EXPECT_THAT(host.calls, ElementsAre("move", "sync Not your turn", "redeal"));
    push(Event::RedealSuccess);
    EXPECT_EQ(host.calls.back(), "bid");

    push(Event::MoneyUpdated, UpdateMoneyStruct{});
    EXPECT_THAT(host.takeItems(), ElementsAre(Item::MyMoveRejected, Item::Redealt));
    // The refused bid leaves no item and no value behind, but lets the waiting MoneyUpdated
    // through.
    answer(Event::MakeBidError, MakeBidStruct{kTable, 9, "No"});
    EXPECT_THAT(host.items, ElementsAre(Item::MoneyUpdated));
    EXPECT_EQ(mirror->bid, 0);
}

TEST_F(Mirror, TheHostMayQueueWorkFromWithinAnEvent) {
    sit(snapshotOf(2, "1c"));
    // The hook runs while the move is still being handled, and the sender of the redeal queues a
    // further request while it runs. Both the turn and the leave must still get through.
    host.onItem = [this](const VexloAnimation& item) {
        if (item.code != Item::MoveReceived)
            return;
        push(Event::PlayerTurnReceived, turnOf(kMe));
        mirror->sendRedeal([this] { mirror->sendLeave(sending("leave")); });
    };
    push(Event::CardsMoveReceived, moveOf(kNext, {cardStep("2c")}, 5));
    EXPECT_EQ(mirror->gameState, State::MyTurn);
    EXPECT_THAT(host.calls, ElementsAre("leave"));
}

TEST_F(Mirror, DiscardsWhatItCanNotUseAndGoesOn) {
    sit(snapshotOf(2));
    // Three misfits in a row: an event made from a bare number, a move that names nobody, and a
    // floor event with a bid record. The valid event after them must still be handled.
    push(Event(61));
    push(Event::CardsMoveReceived, moveOf("", {cardStep("2c")}, 2));
    push(Event::FloorCardsReceived, BidValStruct{});
    push(Event::MakeActiveAnswer);
    EXPECT_THAT(host.items, ElementsAre(Item::PlayerActivated));
    EXPECT_THAT(mirror->table.houses, IsEmpty());
}

TEST_F(Mirror, ARedealEmptiesTheHandsButNotTheFloor) {
    // The snapshot gives the opponent two hidden cards as well, so the count of 0 below comes from
    // the redeal.
    sit(snapshotOf(2, "1c 2c", "3c"));
    CardReceivedStruct dealt;
    dealt.redeal = true;
    dealt.cards = wire("9h");
    push(Event::HandCardsReceived, dealt);
    push(Event::FloorCardsReceived, FloorCardStruct{kTable, "", "", floorOf("4c")});
    EXPECT_EQ(text(*mirror->getMyPlayerHand()), "9h");
    EXPECT_EQ(mirror->getOtherPlayerCardsCount(kNext), 0);
    EXPECT_EQ(text(mirror->table), "3c, 4c");
}

TEST_F(Mirror, AMoveThatDoesNotFitTheFloorAsksForTheTable) {
    // A house step onto itself or onto a missing house ends the move, so 9d is not laid. A card
    // step onto a missing house lays the card loose, and the following step still runs.
    const std::pair<std::vector<Move>, const char*> cases[] = {
        {{houseStep("4c", "4c"), cardStep("9d")}, "4c, 5c"},
        {{houseStep("4c", "8c"), cardStep("9d")}, "4c, 5c"},
        {{cardStep("9d", "8c"), houseStep("4c", "5c")}, "B9 5c 4c, 9d"},
    };
    for (const auto& [steps, floor] : cases) {
        sit(snapshotOf(2, "", "4c, 5c"));
        // These floors add up to at most 4 + 5 + 22 = 31, so the hash of 1000 can not match in any
        // case.
        push(Event::CardsMoveReceived, moveOf(kNext, steps, 1000, "Breakable", 9));
        EXPECT_EQ(text(mirror->table), floor);
        EXPECT_EQ(mirror->gameState, State::WaitingForMove);
        EXPECT_THAT(std::exchange(host.calls, {}), ElementsAre("ask Card Mismatch Error"));
    }
    EXPECT_THAT(host.items, IsEmpty());
}

TEST_F(Mirror, MyHouseGoesToMyTeamWhoeverMovedBefore) {
    sit(snapshotOf(4, "4c"));
    push(Event::CardsMoveReceived, moveOf(kPrevious, {cardStep("5c")}, 17));
    mirror->myBidTurn = true;
    // The answer names no player and still counts as mine, though the last mover was an opponent.
    // My 4c was the last card in my hand, and the house goes to my partner alone.
    answer(Event::SendMoveSuccess, moveOf("", {cardStep("4c", "5c")}, 9, "Breakable", 9));
    EXPECT_THAT(ownersOf(*mirror->table.houses[0]), ElementsAre(kPartner));
    EXPECT_EQ(mirror->gameState, State::None);
    EXPECT_FALSE(mirror->myBidTurn);
}

TEST_F(Mirror, MapsSeatsAroundTheTable) {
    // Rows are my seat, columns the other one. The seat opposite maps to 1, the one after mine to
    // 2 and the one before to 3, so from seat 3 seat 1 gives 1 and seat 4 gives 2.
    const int places[4][4] = {{-1, 2, 1, 3}, {3, -1, 2, 1}, {1, 3, -1, 2}, {2, 1, 3, -1}};
    sit(snapshotOf(4));
    // Indexes 0 and 5 are outside the table and 3 is mine, so those three updates change nobody.
    for (const int index : {0, 1, 2, 3, 4, 5})
        push(Event::SeatUpdated, UpdateSeatStruct{seat(index, std::to_string(index)), kTable});
    std::vector<std::string> ids;
    for (const Player* player : mirror->allPlayers())
        ids.push_back(player->getPlayerId());
    EXPECT_THAT(ids, ElementsAre(kMe, "1", "4", "2"));

    for (int mine = 1; mine <= 4; ++mine) {
        mirror->getMyPlayer()->info->index = mine;
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(mirror->getIndexOfTeamsToUpdate(other), places[mine - 1][other - 1]);
    }
}

TEST_F(Mirror, AnnouncesTurnsOnlyInTheBackground) {
    sit(snapshotOf(2));
    push(Event::PlayerTurnReceived, turnOf(kMe));
    host.inBackground = true;
    // kPartner has no seat at a table of two, so that turn is not announced.
    for (const std::string& player : {kMe, kNext, kPartner})
        push(Event::PlayerTurnReceived, turnOf(player));
    EXPECT_THAT(host.calls, ElementsAre("Its your turn me@test.png", "Its next's turn next@test.png"));
}

TEST_F(Mirror, NamesTheSendersOfChatMessages) {
    sit(snapshotOf(2));
    // A seated player is found by id without the resource, and a sender in the room by the name
    // after the slash: first among the players, then through the host's friends. Failing both, the
    // text says "Player" and the bubble carries the bare name.
    for (const std::string& from : {kNext + "/phone", kTable + "/next", kTable + "/pal", kTable + "/nobody"})
        EXPECT_TRUE(mirror->handleMessageReceived({"Hi", buzz::Jid(from)}));
    // Neither seated nor in the room, so the message is turned down and not kept.
    EXPECT_FALSE(mirror->handleMessageReceived({"Hi", buzz::Jid("stranger@test")}));

    std::vector<std::string> kept;
    for (const GameMsgStruct& message : mirror->tableChat)
        kept.push_back(message.messageText);
    EXPECT_THAT(kept, ElementsAre("next says : Hi", "next says : Hi", "Pal says : Hi", "Player says : Hi"));
    EXPECT_THAT(host.calls, ElementsAre("bubble next@test: Hi", "bubble next@test: Hi", "bubble table@game.test: Hi",
                                        "bubble nobody: Hi"));
}
