// Whole deals through mirror and twin. The hashes were worked out by hand.
#include "MirrorFixture.h"
#include "base/Clock.h"
#include "mirror/VexloGameUiData.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

// Pushes go into the mirror, while the twin stays null until showTable copies it. drop, rules and
// expectFloor all dereference the twin, so they need that call first.
struct Deal : MirrorFixture {
    void deal(const std::string& player, std::string_view cards, int count = 0) {
        CardReceivedStruct dealt;
        dealt.player = player;
        dealt.cards = wire(cards);
        dealt.count = count;
        push(Event::HandCardsReceived, dealt);
    }

    void dealFloor(std::string_view floor) {
        push(Event::FloorCardsReceived, FloorCardStruct{kTable, "", "", floorOf(floor)});
    }

    /// From here on, the twin follows the received moves as the table screen has it do.
    void showTable() {
        // The copy is taken once and the hook below passes on received moves and nothing else, so
        // hands and floor have to be dealt before this call. Cards dealt later would reach the
        // mirror alone.
        twin = std::make_unique<VexloGameUiData>(*mirror);
        host.onItem = [this](const VexloAnimation& item) {
            if (item.code != Item::MoveReceived)
                return;
            twin->SetPlayerMoveInfo(*item.getItem<MoveInfo>());
            twin->currentMoverId = twin->playerMoveInfo.player;
            twin->ApplyMoves(0);
            twin->setHousesOnTable(true);
            // Saved last, so that the saved floor already contains this move.
            twin->saveRestorationHouses();
        };
    }

    /// Drops a card on a house of the screen's own copy of the floor.
    House& drop(std::string_view played, std::string_view onto) {
        // A fresh copy replaces the one from the previous drop, so a House reference returned
        // earlier must not be used any more. The lookup result is dereferenced unchecked: the
        // cards in onto have to be those of a house on the twin's floor.
        shown = Table(&twin->table);
        House& house = *shown.HouseForHouse(pile(onto));
        // The step is recorded while the house still lacks the card, since the mirror has to find
        // the same house on a floor that does not have the card yet.
        twin->AddCardInMove(card(played), &house);
        house.AddCard(card(played));
        twin->getMyPlayerHand()->RemoveCard(card(played));
        return house;
    }

    HouseRules rules() { return twin->houseRules(shown.borrowHouses(), *twin->getMyPlayerHand()); }

    void expectFloor(const std::string& floor) {
        EXPECT_EQ(text(mirror->table), floor);
        EXPECT_EQ(text(twin->table), floor);
        EXPECT_EQ(text(*twin->getMyPlayerHand()), text(*mirror->getMyPlayerHand()));
    }

    std::unique_ptr<VexloGameUiData> twin;
    Table shown;
    std::string message;
};

} // namespace

TEST_F(Deal, TwoSeatsFromBidToResult) {
    sit(snapshotOf(2));
    push(Event::BootValueReceived, BootValStruct{});
    EXPECT_EQ(mirror->gameState, State::PotCollected);
    deal(kMe, "4c Tc Ks");
    deal(kNext, "", 3);
    push(Event::BidTurnReceived, BidTurnListenerStruct{kTable, 100, 130, kMe});
    EXPECT_EQ(mirror->gameState, State::BidDeclare);

    // The floor arrives while my bid still waits for its answer, so it is held back: the houses
    // stay empty until MakeBidSuccess, and BidAccepted comes before FloorDealt in the items.
    mirror->MakeBid(sending("bid"));
    dealFloor("6c, 2d");
    EXPECT_THAT(mirror->table.houses, IsEmpty());
    answer(Event::MakeBidSuccess, MakeBidStruct{kTable, 10, ""});
    EXPECT_EQ(mirror->gameState, State::FirstTurn);
    EXPECT_EQ(mirror->calculateHash(), "289"); // 7 * 10 + 3 * (4 + 10 + 52) + 6 + 15
    EXPECT_THAT(host.takeItems(), ElementsAre(Item::BootValueReceived, Item::MyCardsDealt, Item::OtherCardsDealt,
                                              Item::BidTurn, Item::BidAccepted, Item::FloorDealt));

    showTable();
    drop("4c", "6c");
    ASSERT_TRUE(rules().ValidateFirstMove(message)) << message;
    // Copied before the twin's sending state is reset below, because the later answer is made from
    // it.
    MoveInfo built = twin->myMoveInfo;
    mirror->SendMove(sending("build"));
    twin->validMoveInfo.clear();
    twin->updateSendMoveData();
    twin->myBidTurn = false;
    EXPECT_EQ(twin->gameState, State::OpponentTurn);

    // The opponent's move overtakes my answer, and only makes sense after it.
    push(Event::PlayerTurnReceived, turnOf(kNext));
    // My 4c leaves 7 * 10 + 3 * (10 + 52) + 6 + 4 + 15 = 281, and the opponent's 8c adds 8, which
    // happens to give 289 again. The second step names 4c, which is not on the mirror's floor
    // until my answer is applied.
    push(Event::CardsMoveReceived,
         moveOf(kNext, {cardStep("8c", "2d"), houseStep("2d 8c", "4c 6c")}, 289, "Cemented", 10));
    push(Event::PlayerTurnReceived, turnOf(kMe));
    EXPECT_THAT(host.items, IsEmpty());
    built.hash = "281";
    answer(Event::SendMoveSuccess, built);
    EXPECT_THAT(host.takeItems(),
                ElementsAre(Item::MyMoveAccepted, Item::PlayerTurn, Item::MoveReceived, Item::PlayerTurn));
    EXPECT_EQ(mirror->gameState, State::MyTurn);
    EXPECT_EQ(mirror->hash, "289");
    expectFloor("C10 6c 4c 2d 8c");
    // Three cards were dealt and the move has two steps, but the house step costs no card from the
    // hand.
    EXPECT_EQ(twin->getOtherPlayerCardsCount(kNext), 2);

    MoveInfo capture;
    const House& house = drop("Tc", "6c 4c 2d 8c");
    ASSERT_TRUE(twin->addEarnedHouseToMove(rules(), house, message, [&](const MoveInfo& move) {
        capture = move;
        mirror->SendMove(sending("capture"));
    })) << message;
    EXPECT_TRUE(capture.floorCleared);
    capture.hash = "226";
    capture.earnedpoints = "50";
    answer(Event::SendMoveSuccess, capture);
    expectFloor("");
    EXPECT_EQ(text(*twin->getMyPlayerEarned()), "6c 4c 2d 8c Tc");
    EXPECT_EQ(mirror->myEarnedPoints, "50");
    EXPECT_EQ(mirror->gameState, State::WaitingForMove);

    // Ks is still in my hand here, so the count of 0 below shows that the result clears the hand.
    push(Event::GameResultsReceived, VexloGameResultStruct{});
    EXPECT_EQ(mirror->gameState, State::GameOver);
    EXPECT_EQ(mirror->getMyPlayerCardsCount(), 0);
    EXPECT_EQ(mirror->myEarnedPoints, "0");
    EXPECT_TRUE(mirror->lastResult);
    EXPECT_THAT(host.calls, ElementsAre("bid", "build", "capture"));
}

TEST_F(Deal, FourSeatsWithOwnersAndATimedOutMove) {
    // The end of the turn is compared exactly with the current time, so both readings must agree
    // although real time passes between them.
    const base::ManualClock clock;
    sit(snapshotOf(4));
    deal(kMe, "1c 2c");
    for (const std::string& player : {kPartner, kNext, kPrevious})
        deal(player + "/phone", "", 2);
    push(Event::BidTurnReceived, BidTurnListenerStruct{kTable, 100, 130, kPartner});
    EXPECT_EQ(mirror->gameState, State::BidWait);
    push(Event::BidValueReceived, BidValStruct{kTable, kPartner, "9", ""});
    EXPECT_EQ(mirror->turnInfo.end, base::Clock::wallSeconds() - 60);
    dealFloor("5c, 7c, 9c"); // 7 * 9 + 3 * 3 + 21 = 93
    showTable();

    // A card from a hidden hand adds just its own number to the hash: 93 + 4 = 97, then 97 + 3 =
    // 100.
    push(Event::CardsMoveReceived, moveOf(kPartner, {cardStep("4c", "5c")}, 97, "Breakable", 9));
    push(Event::CardsMoveReceived, moveOf(kPrevious, {cardStep("3c", "7c")}, 100, "Breakable", 10));
    expectFloor("B9 5c 4c, B10 7c 3c, 9c");
    for (const Table* table : {&mirror->table, &twin->table}) {
        EXPECT_THAT(ownersOf(*table->houses[0]), ElementsAre(kPartner));
        EXPECT_THAT(ownersOf(*table->houses[1]), ElementsAre(kNext, kPrevious));
    }

    host.onItem = nullptr;
    push(Event::CardsMoveReceived, moveOf(kMe, {cardStep("2c")}, 96));
    // A step names a house by the cards it holds by then, and their order does not matter. Taking
    // 4c, 5c and 9c off the floor gives 96 - 18 = 78.
    MoveInfo capture = moveOf(kNext, {houseStep("9c", "4c 5c"), cardStep("9d", "4c 5c 9c")}, 78);
    capture.earned = true;
    capture.earnedpoints = "9";
    push(Event::CardsMoveReceived, capture);
    EXPECT_EQ(text(mirror->table), "B10 7c 3c, 2c");
    EXPECT_EQ(text(*mirror->getMyPlayerHand()), "1c");
    EXPECT_EQ(text(mirror->getOtherPlayer(kNext)->earned), "5c 4c 9c 9d");
    EXPECT_EQ(mirror->otherEarnedPoints, "9");
    EXPECT_EQ(mirror->hash, "78");
    EXPECT_THAT(host.calls, ElementsAre("hide buttons"));

    // The restored floor has 2c on it, so it dates from just before the capture. The twin's last
    // save is older, as its hook was removed before 2c was thrown.
    mirror->restoreHousesFromRestorationHouses();
    EXPECT_EQ(text(mirror->table), "B9 5c 4c, B10 7c 3c, 9c, 2c");
}

TEST_F(Deal, CancellingPutsTheCardBackWhereItWas) {
    sit(snapshotOf(2, "1c 2c 3c 4c 5c", "6d, 2d"));
    showTable();
    drop("4c", "6d");
    // The twin's own floor still has 6d alone, because drop put 4c on the copy in shown.
    // Cancelling therefore has to undo a change to the floor as well as one to the hand.
    twin->table.MergeHouse(pile("2d"), pile("6d"));
    twin->cancelLastMove();
    expectFloor("6d, 2d");
    EXPECT_THAT(twin->myMoveInfo.steps, IsEmpty());
    EXPECT_THAT(twin->validMoveInfo.moves, IsEmpty());
}

TEST_F(Deal, APrivateTableIsSharedUntilItsSeatsAreTaken) {
    TableInfo snapshot = snapshotOf(2);
    snapshot.isPrivate = true;
    snapshot.teams[1].players[0].seatTaken = false;
    sit(snapshot);
    showTable();
    EXPECT_FALSE(twin->canHideShareButtonForPrivateTable());
    // Index 1 is my own in this snapshot, yet the newcomer fills the opponent's place. The mirror
    // still shows the old player at the end, so the twin's seats are its own.
    EXPECT_EQ(twin->updateSeat({seat(1, "new@test"), kTable}), 1);
    EXPECT_TRUE(twin->canHideShareButtonForPrivateTable());
    EXPECT_EQ(twin->getOtherPlayer("new@elsewhere"), nullptr);
    EXPECT_EQ(mirror->playerAt(1, 0)->getPlayerId(), kNext);
}
