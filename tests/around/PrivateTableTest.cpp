/*
 * Plays private tables from the lobby: creating one at a stake set by a slider, joining one by
 * code, and finishing a game of two. The first fixture works the pop-ups by touch, and its tests
 * compare the screen with what the server received. The second adds another client that acts after
 * every frame, so running the clock moves both sides of the game on. Its tests differ in when that
 * second player leaves, if he does, and in what then becomes of the result.
 */
#include "LobbyTest.h"

#include "model/records/ServiceRecords.h"
#include "player/TablePlayer.h"
#include "raw_client/Client.h"
#include "screens/lobby/MainScene.h"
#include "screens/private/CreateNewTableLayer.h"
#include "screens/private/JoinNewTableLayer.h"
#include "screens/result/VexloResultLayer.h"
#include "screens/shop/InAppLayer.h"
#include "server/Domains.h"
#include "server/table/PlayXml.h"
#include "table/layer/GamePlayLayer.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kCreate = "zirn:iq:createtable";
constexpr const char* kJoin = "zirn:iq:joinprivatetable";

class PrivateTable : public test::LobbyTest {
protected:
    // The lobby's button opens the pop-up for joining, and the creation is reached from there,
    // taking its place.
    void openCreation() {
        choose("Play With Friends");
        choose("CREATE NEW TABLE");
    }
    // The part is a fraction of the slider's length, from 0 at its start to 1 at its end. The drag
    // begins at the middle of the slider.
    void slideTo(float part) {
        const Slider* slider = find<Slider>();
        drag(centerOf(slider), slider->toWorld(slider->pointAt(part, 0.5f)));
    }
    // The label is a sibling of the slider and is found by its tag, so the creation pop-up must be
    // open.
    Label* stake() { return dynamic_cast<Label*>(find<Slider>()->getParent()->getChildByTag(1)); }
    // Hands the settings straight to the app, as if a reply had come. The server keeps its own
    // levels, so the app can offer a stake that the server does not know.
    void setLevels(std::vector<LevelInfoStruct> levels) {
        GameStuffStruct settings;
        settings.levels = std::move(levels);
        app().onGameStuffSuccess(settings);
    }
};

TEST_F(PrivateTable, IsCreatedInTheChosenModeAtTheSlidersStakeWhenTheChipsJustCoverIt) {
    openCreation();
    EXPECT_FALSE(find<JoinNewTableLayer>());
    EXPECT_EQ(stake()->getString(), "10");
    tap(findText("BAAZI", find<CreateNewTableLayer>())); // The last one: four players.
    EXPECT_EQ(countPictures("vexlo_private_selected.png"), 1u);
    slideTo(0.35f);
    EXPECT_EQ(stake()->getString(), "50");
    snapshot("private-create");

    // The stake of 50 makes this 11000 chips. With 10999 nothing may be sent, and with exactly
    // 11000 the table must come.
    constexpr int kWorstLoss = 50 * 200 + 1000;
    hooks().setChips(me(), kWorstLoss - 1);
    settle();
    choose("CREATE NOW");
    EXPECT_TRUE(shows("You don't have sufficient chips."));
    EXPECT_THAT(hooks().received(kCreate), IsEmpty());
    choose("OK");

    // The refusal left the pop-up open with its mode and stake, so pressing the button again is
    // enough.
    hooks().setChips(me(), kWorstLoss);
    settle();
    choose("CREATE NOW");
    EXPECT_FALSE(find<CreateNewTableLayer>());
    const auto table = hooks().table(me());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->chipsPerPoint, 50);
    EXPECT_EQ(table->seats.size(), 4u);
    EXPECT_TRUE(table->baazi);
    EXPECT_TRUE(waitForText(table->inviteCode)) << describe();
}

TEST_F(PrivateTable, TheSliderSharesItsLengthAmongTheLevelsAndLocksTheDisabledOnes) {
    // Only the middle level is enabled. The slider starts on the first, which is locked: its stake
    // is grey and the button sends nothing.
    setLevels({{.chipsperpoint = "1"}, {.chipsperpoint = "2", .enable = true}, {.chipsperpoint = "3"}});
    openCreation();
    EXPECT_EQ(stake()->getColor(), Color(127, 127, 127));
    choose("CREATE NOW");
    EXPECT_THAT(hooks().received(kCreate), IsEmpty());

    // Three levels share 100 percent, so the index is percent * 3 / 100, rounded down: 33 gives 0,
    // 34 and 66 give 1, 67 and 99 give 2. The order makes the text change at each step up to 34,
    // so a label that stood still would be noticed. At 100 the quotient is 3, one past the last
    // index, and the stake reads "2" as it did before.
    for (const auto& [percent, expected] :
         {std::pair{33, "1"}, {67, "3"}, {66, "2"}, {99, "3"}, {34, "2"}, {100, "2"}}) {
        find<CreateNewTableLayer>()->slideBarCB(percent);
        EXPECT_EQ(stake()->getString(), expected) << percent;
    }
    EXPECT_EQ(stake()->getColor(), color::kGreen);
    // The stake of 2 is enabled in the app only, so the attempt ends in an error text, which comes
    // without a dialog.
    choose("CREATE NOW");
    EXPECT_TRUE(shows("There is no table level with that stake.")) << describe();
    EXPECT_FALSE(app().getDialog());
}

TEST_F(PrivateTable, ALevelThatIsGoneOrBeyondCountingSendsNothing) {
    openCreation();
    slideTo(0.2f);
    // This is 2 to the power of 32, one more than 32 bits can hold. Cut to 32 bits it would become
    // 0, a stake that any number of chips covers.
    const LevelInfoStruct huge{.chipsperpoint = "4294967296", .maxpoints = "4294967296", .enable = true};
    // The levels change while the pop-up is open, so the slider's position was chosen from a list
    // that no longer exists. An empty list, a list of one and a list of two must all be survived.
    for (const auto& levels : {std::vector<LevelInfoStruct>{}, {huge}, {huge, huge}}) {
        setLevels(levels);
        choose("CREATE NOW");
        EXPECT_TRUE(find<CreateNewTableLayer>());
    }
    EXPECT_THAT(hooks().received(kCreate), IsEmpty());
}

TEST_F(PrivateTable, TheOfferOfChipsLeadsToTheShop) {
    openCreation();
    // Called directly, this brings up the question without having to run out of chips. "No"
    // returns to the creation, while "Yes" puts the shop in its place.
    CreateNewTableLayer::handleOutOfMoney();
    choose("No");
    EXPECT_TRUE(find<CreateNewTableLayer>());
    CreateNewTableLayer::handleOutOfMoney();
    choose("Yes");
    EXPECT_FALSE(find<CreateNewTableLayer>());
    EXPECT_TRUE(find<InAppLayer>());
}

TEST_F(PrivateTable, TheCodeGoesOutWithoutItsSpacesAndAWrongOneShowsTheServersText) {
    choose("Play With Friends");
    snapshot("private-join");
    typeInBox("  ");
    choose("JOIN TABLE");
    EXPECT_TRUE(shows("ENTER THE CODE"));
    run(3);

    // Without its spaces the text has twelve characters, and the first nine of them go out:
    // ab12cd345.
    typeInBox("ab 12 cd 34 5678");
    // Enter only ends the typing; the request waits for the button.
    pressKey(Key::Enter);
    EXPECT_THAT(hooks().received(kJoin), IsEmpty());
    choose("JOIN TABLE");
    ASSERT_EQ(hooks().received(kJoin).size(), 1u);
    EXPECT_THAT(hooks().received(kJoin)[0].xml, HasSubstr(">ab12cd345<"));
    EXPECT_FALSE(find<JoinNewTableLayer>());
    EXPECT_TRUE(shows("There is no table with that code.")) << describe();
    EXPECT_FALSE(app().getDialog());
    snapshot("private-wrong-code");
}

TEST_F(PrivateTable, BothPopUpsCloseOnTheBackKeyAndOnATapOutsideOnly) {
    choose("Play With Friends");
    // This text in capitals stands on the pop-up itself, so the tap lands inside and must not
    // close it.
    choose("PLAY WITH FRIENDS");
    EXPECT_TRUE(find<JoinNewTableLayer>());
    tapOutside();
    EXPECT_FALSE(find<JoinNewTableLayer>());

    openCreation();
    goBack();
    EXPECT_FALSE(find<CreateNewTableLayer>());
    // The back key must be used up by the pop-up and not go on to end the game.
    EXPECT_FALSE(mainLoop().isQuitting());
}

/// The player hosts a private table of two by touch. Ben, on a bare client, makes the server's move whenever it is his
/// turn, unless he has left.
class PrivateGame : public PrivateTable {
protected:
    static constexpr const char* kCountdown = "NEW ROUND WILL START IN";
    /// At a table of two.
    static constexpr int kMovesInDeal = 48;

    // When the second player gives up his seat, if at all. It is read after each frame, so it has
    // to be set before the game starts.
    enum class Ben { Stays, LeavesBeforeHisLastMove, LeavesAtTheResult };

    PrivateGame() {
        EXPECT_TRUE(ben.logIn("ben", domains.guest, "secret of ben"));
        // The hook already in place is kept and runs first, so Ben decides after the frame's
        // network traffic has been dealt with.
        const auto settleNetwork = afterFrame;
        afterFrame = [this, settleNetwork] {
            settleNetwork();
            benPlays();
        };
    }

    /// Up to the moment the result is on my screen.
    void playAGame(Ben way) {
        // A failed ASSERT here returns from this helper only, and the calling test goes on.
        _ben = way;
        hooks().chooseBidder(1);
        openCreation();
        choose("CREATE NOW");
        ASSERT_TRUE(runUntil([this] { return app().getGamePlayLayer() != nullptr; }));
        // The server's view gives the invite code that Ben joins with and the address that his
        // later requests go to.
        const server::TableView view = hooks().table(me()).value();
        table = view.jid;
        ASSERT_TRUE(ben.ask(domains.game, kJoin, "<invite_code>" + view.inviteCode + "</invite_code>").ok());
        player.hurry();
        player.playToResult();
        // Long enough for the countdown's first second.
        run(1.5);
    }

    // A fresh table brings one more snapshot, so an unchanged count proves that none has come.
    std::size_t snapshotsToMe() {
        return std::ranges::count(hooks().sent("zirn:iq:sync"), me(), &server::Traffic::player);
    }

    /// With his seat empty: the result stays without a countdown and no table comes, then MAIN MENU leads to the
    /// lobby for good.
    void expectResultToStayUntilMainMenu(const std::string& shot) {
        // A weak reference can be asked after the wait whether the scene still exists, where a
        // plain pointer would dangle.
        const engine::Weak<GamePlayLayer> scene = player.layer();
        const std::size_t snapshots = snapshotsToMe();
        run(30);
        EXPECT_TRUE(player.showsResult()) << describe();
        EXPECT_FALSE(findTextContaining(kCountdown));
        EXPECT_EQ(snapshotsToMe(), snapshots);
        EXPECT_TRUE(scene);
        EXPECT_EQ(hooks().table(me())->phase, server::Phase::Result);
        snapshot(shot);

        tapText("MAIN MENU");
        waitForLobby();
        // Waits longer than the countdown would have taken, so that a late table would still be
        // caught pulling the player out of the lobby.
        run(30);
        EXPECT_TRUE(engine::scenes().getScreen<MainScene>()) << describe();
        EXPECT_FALSE(app().getCurrentGame());
        EXPECT_EQ(snapshotsToMe(), snapshots);
        EXPECT_FALSE(hooks().table(me()));
    }

    const server::Domains domains;
    test::TablePlayer player{*this};
    std::string table;

private:
    // Runs after every frame. What Ben has been sent is taken and dropped, since he goes by the
    // server's own view of his table. Before he joins and after he leaves he has no seat there,
    // and the method does nothing.
    void benPlays() {
        ben.takeKinds();
        const std::optional<server::TableView> view = hooks().table(ben.jid);
        const server::SeatView* seat = view ? view->seatOf(ben.jid) : nullptr;
        if (!seat)
            return;
        // The index belongs to the seat, so it is compared with the turn only while a deal is
        // being played; bidding and result have no move for him.
        const bool isHisTurn = view->phase == server::Phase::Playing && view->turn == seat->index;
        // With 47 of the 48 moves played, the one still due is the last, and he leaves instead of
        // making it.
        if ((_ben == Ben::LeavesAtTheResult && view->phase == server::Phase::Result) ||
            (_ben == Ben::LeavesBeforeHisLastMove && isHisTurn && view->movesPlayed == kMovesInDeal - 1)) {
            ASSERT_TRUE(ben.ask(table, "zirn:iq:leave").ok());
            return;
        }
        // Several frames can pass before the server counts a move, so he moves once per count. At
        // 5 moves played, the first frame stores 5 and sends; later frames find 5 already stored
        // and return. The exchange is reached only on his turn, so the other player's counts are
        // not stored.
        if (!isHisTurn || std::exchange(_movesAtHisTurn, view->movesPlayed) == view->movesPlayed)
            return;
        server::Xml move = server::query("zirn:iq:move");
        server::addPlay(move, hooks().suggestMove(ben.jid).value());
        ben.send(server::Xml("iq").attr("type", "set").attr("to", table).add(move).str());
    }

    server::test::Client ben{server(), server().plainPort()};
    Ben _ben = Ben::Stays;
    // Lower than any count, so that a first move at count 0 is not taken for one already made.
    int _movesAtHisTurn = -1;
};

TEST_F(PrivateGame, AFriendWhoLeavesAsItEndsLeavesTheResultOnShowAndMainMenuLeadsToTheLobby) {
    playAGame(Ben::LeavesBeforeHisLastMove);
    ASSERT_EQ(hooks().sent("zirn:iq:result").size(), 2u);
    EXPECT_THAT(hooks().sent("zirn:iq:result").back().xml, HasSubstr("<resultreason>leave<"));
    EXPECT_FALSE(findTextContaining(kCountdown));
    expectResultToStayUntilMainMenu("private-result-alone");
}

// The result reaches my screen ahead of his leaving, so it opens with a countdown. Once his leaving reaches the table,
// the countdown goes, and neither its end nor a fresh table takes the result from me.
TEST_F(PrivateGame, AFriendWhoLeavesAtTheResultLeavesItOnShowAndMainMenuLeadsToTheLobby) {
    playAGame(Ben::LeavesAtTheResult);
    EXPECT_TRUE(findTextContaining(kCountdown)) << describe();
    expectResultToStayUntilMainMenu("private-result-left-at-result");
}

TEST_F(PrivateGame, WithEverySeatStillTakenTheResultCountsDownToTheTable) {
    playAGame(Ben::Stays);
    EXPECT_TRUE(findTextContaining(kCountdown)) << describe();
    const std::size_t snapshots = snapshotsToMe();
    run(30);
    // Exactly one snapshot more means one fresh table. Ben moves only while a deal is being
    // played, so this one waits in the bidding.
    EXPECT_EQ(snapshotsToMe(), snapshots + 1);
    EXPECT_TRUE(player.layer() && !player.showsResult()) << describe();
    EXPECT_EQ(hooks().table(me())->phase, server::Phase::Bidding);
}

} // namespace
