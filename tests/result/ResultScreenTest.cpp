/*
 * Shows handmade round and game results over a real table and checks the texts, pictures, buttons
 * and server requests that follow. AtTable seats the player and builds the data, a test alters
 * what it needs, and showResult puts up the layer in place of the one before, so a plain pointer
 * to an earlier screen must not be used after the next call. What a screen offers depends on the
 * result and also on the table's own state, such as its kind, its privacy and the taken seats, so
 * tests set that state first.
 */
#include "AtTable.h"

#include "app/DefaultsKeys.h"
#include "mirror/VexloGameData.h"
#include "screens/lobby/MainScene.h"
#include "screens/prompts/LeaveLayer.h"
#include "screens/result/BaaziRoundResultLayer.h"
#include "sdk/device/DeviceHelper.h"
#include "table/sprites/CardSprite.h"
#include "ui/LayerManger.h"

#include <limits>
#include <ranges>

using namespace engine;
using namespace testing;

namespace {

constexpr int kWin = 0, kLoss = 1, kTie = VexloGameResultStruct::kNoWinner;
constexpr bool kNormal = false, kBaazi = true;
// Only the beginning of the text, as the seconds left follow it; search for it with
// findTextContaining.
constexpr const char* kCountdown = "NEW ROUND WILL START IN";

// Runs the expected amount through the app's own formatter, so the tests check which amount is
// shown and not how it is written.
std::string chips(const std::string& amount) {
    return ulmek::DeviceHelper::getInstance()->getCurrencyInFormat(amount);
}

std::vector<std::string> rowAt(TableView* list, int index) {
    Node* cell = list->cellAtIndex(index);
    // A row without a cell gives an empty list, so the comparison fails instead of following a
    // null pointer.
    return cell ? AtTable::texts(cell) : std::vector<std::string>();
}

TEST(RoundResult, ListsTheRoundsLatestFirstAndClosesWhenTheTimeIsUp) {
    AtTable game(kBaazi, 4);
    const Weak<VexloResultLayer> screen = game.showResult(game.roundResult(12));
    // A zirn count appears in brackets behind the points and is left out where there is none:
    // red's 95 with 2 reads "95 (2)", blue's 140 stands alone.
    EXPECT_THAT(game.texts(screen), IsSupersetOf({"Round 12 Result", "TEAM BLUE", "TEAM RED", "TOTAL", "140", "95 (2)",
                                                  "Points 62", "Points 88 (1)"}));
    EXPECT_FALSE(game.findText("MAIN MENU"));

    auto* list = game.find<TableView>(screen);
    // Round 12 is an even round, so roundResult gave red a zirn: blue has 10 * 12 = 120 and red
    // "12 (1)". The odd round 11 below it has no brackets.
    EXPECT_THAT(rowAt(list, 0), ElementsAre("12", "120", "12 (1)"));
    EXPECT_THAT(rowAt(list, 1), ElementsAre("11", "110", "11"));
    // The first round is the twelfth row, index 11, and is read only after scrolling to the end.
    game.wheel(game.centerOf(list), -20);
    EXPECT_THAT(rowAt(list, 11), ElementsAre("1", "10", "1"));

    ASSERT_TRUE(game.waitForText("NEW ROUND WILL START IN 2 SECOND"));
    // The result lasts five seconds, so with two left three have passed, and 3 / 5 is 60 percent.
    EXPECT_NEAR(game.find<ProgressTimer>(screen)->getPercentage(), 60, 2);
    ASSERT_TRUE(game.waitForText("NEW ROUND WILL START IN 0 SECOND"));
    // Zero is still shown for a second before the layer closes itself.
    game.run(1.1);
    EXPECT_FALSE(screen);
}

TEST(GameResult, SaysWhoWonAndHowMuchAtATableOfTwo) {
    AtTable game(kNormal, 2);
    const std::string rival = game.infoAt(1).name;

    Node* screen = game.showResult(game.gameResult(kWin));
    EXPECT_TRUE(game.findPicture("vexlo_result_win.png"));
    // The whole set of texts is compared, so an additional label fails the test too. The amount is
    // there twice, once under the headline and once for the rival.
    EXPECT_THAT(game.texts(screen),
                UnorderedElementsAre("You Won", chips("1200"), game.app().getMyPlayerInfo()->name, "62", "points",
                                     rival, "LOST", chips("1200"), "88 (1)", "points", "MAIN MENU", "PLAY AGAIN"));
    EXPECT_FALSE(game.findPicture("vexlo_ingame_lb.png", screen));

    screen = game.showResult(game.gameResult(kLoss));
    EXPECT_TRUE(game.findPicture("vexlo_result_lose.png"));
    EXPECT_THAT(game.texts(screen), IsSupersetOf({"You Lost", "WON"}));

    screen = game.showResult(game.gameResult(kTie));
    EXPECT_TRUE(game.findPicture("vexloo_result_draw.png"));
    EXPECT_THAT(game.texts(screen), IsSupersetOf({"Match Tied", "DRAW", "MAIN MENU"}));

    // Neither won nor tied: the game goes on, so there is no way out.
    screen = game.showResult(game.roundResult(1));
    EXPECT_THAT(game.texts(screen), AllOf(Contains("DRAW"), Not(Contains(AnyOf("MAIN MENU", "You Lost")))));
}

TEST(GameResult, GivesEachPartnerHisOwnChipsAndShowsTheEarnedCards) {
    AtTable game(kBaazi, 4);
    VexloGameResultStruct result = game.gameResult(kLoss);
    // Both rivals end up without an amount, seat 1 through contradictory entries and seat 3
    // through a missing one. That leaves the player's 1200, in the headline and in his own line,
    // and his partner's 777.
    result.players[game.idAt(2)].moneylose = "777";
    result.players[game.idAt(1)].moneylose = "5"; // Both won and lost: no amount.
    result.players.erase(game.idAt(3));
    Node* screen = game.showResult(result);
    EXPECT_THAT(game.texts(screen), UnorderedElementsAre("You Lost", chips("1200"), "LOST", chips("1200"), "LOST",
                                                         chips("777"), "Points 62", "Total 140", "WON", "Points 88 (1)",
                                                         "Total 95 (2)", "MAIN MENU", "PLAY AGAIN"));

    ScrollView* strip = game.findAll<ScrollView>(screen).front();
    const std::vector<CardSprite*> cards = game.findAll<CardSprite>(strip);
    // Eleven is the number of cards that roundResult gives the player's own team, so the first
    // strip is his.
    ASSERT_EQ(cards.size(), 11u);
    EXPECT_EQ(cards.front()->getPictureName(), "Spade_13.png");
    // The last card starts beyond the edge of the strip and has to be scrolled into it.
    EXPECT_FALSE(strip->containsWorldPoint(game.centerOf(cards.back())));
    game.wheel(game.centerOf(strip), -20);
    EXPECT_TRUE(strip->containsWorldPoint(game.centerOf(cards.back())));

    // One DRAW for each team, not for each player.
    EXPECT_THAT(game.texts(game.showResult(game.gameResult(kTie))), Contains("DRAW").Times(2));
}

TEST(GameResult, AChipsLineIsAsWideAsItsPartsAndTheGapsThatAnAmountBrings) {
    struct Case {
        const char* text;
        const char* won;
        const char* lost;
        int gaps;
    };
    // An amount brings gaps only when exactly one of won and lost is not zero: three with a
    // headline, one without. In the "5", "5" case the two cancel out, and only the text is left.
    const Case cases[] = {
        {"You Won", "1200", "0", 3}, {"You Won", "0", "0", 0}, {"You Lost", "5", "5", 0},
        {"", "0", "777", 1},         {"", "0", "0", 0},
    };
    AtTable game(kNormal, 2);
    for (const Case& one : cases) {
        VexloGameResultStruct result = game.gameResult(kWin);
        ResultWinLossInfo& money = result.players[result.teams[0].players[0].playerid];
        money.moneywon = one.won;
        money.moneylose = one.lost;
        const VexloResultLayer* screen = game.showResult(result);
        const Node* line = screen->getNodeForWinLoss(0, 0, one.text, 30, color::kGreen);
        ASSERT_TRUE(line);
        float parts = 0;
        // Stays 0 if the line has no coin picture, and then no gap is expected either.
        float coin = 0;
        for (const Node* part : line->getChildren()) {
            parts += part->getWidth();
            if (part->getPictureName() == "coins.png")
                coin = part->getWidth();
        }
        // A gap is 0.3 of the coin's width: with a coin 40 wide, three gaps add 36 to the sum of
        // the parts.
        EXPECT_FLOAT_EQ(line->getWidth(), parts + static_cast<float>(one.gaps) * 0.3f * coin)
            << one.text << " won " << one.won << " lost " << one.lost;
    }
}

TEST(GameResult, PlayAgainAsksForATableOfTheSameKind) {
    AtTable game(kBaazi, 4);
    // The house choice comes from the stored settings, while the four players and baazi come from
    // the table just played. The request must combine both.
    UserDefault::getInstance()->setStringForKey(keys::kHouseSelection, keys::kTwoHouse);
    game.showResult(game.gameResult(kWin));
    // Joining the first table caused traffic of its own, which would spoil the count of one.
    game.hooks().clearTraffic();
    // Without an answer the game stays at "Starting.....", so the waiting text can be checked.
    game.hooks().dropNext("zirn:iq:play");
    game.tapText("PLAY AGAIN");

    const auto requests = game.hooks().received("zirn:iq:play");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].xml, AllOf(HasSubstr("num_players>4<"), HasSubstr(">baazi<"), HasSubstr("<twohouse/>")));
    EXPECT_TRUE(game.findText("Starting....."));
    EXPECT_FALSE(game.find<VexloResultLayer>());
}

class MainMenu : public TestWithParam<bool> {};

TEST_P(MainMenu, ReachesTheLobbyAndOnlyLeavesAPrivateTable) {
    const bool isPrivate = GetParam();
    AtTable game(kNormal, 2);
    // Changes only the client's idea of the table, after it has been joined; the server side is
    // not told.
    game.twin().isPrivate = isPrivate;
    game.showResult(game.gameResult(kWin));
    game.tapText("MAIN MENU");
    game.run(1);
    EXPECT_TRUE(scenes().getScreen<MainScene>());
    EXPECT_FALSE(game.app().getCurrentGame());
    // A public table is left without a word to the server, so a request is expected for the
    // private one alone.
    EXPECT_EQ(game.hooks().received("zirn:iq:leave").size(), isPrivate ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(PublicAndPrivate, MainMenu, Bool());

TEST(GameResult, APrivateTableCountsDownOnlyWhileEveryoneStays) {
    AtTable game(kNormal, 2);
    game.twin().isPrivate = true;
    // Shows a new result on each call, so that the table's current state is taken into account,
    // and lets more than a second pass before looking for the countdown. MAIN MENU must be there,
    // and PLAY AGAIN absent, whether it counts or not.
    const auto countsDown = [&] {
        game.showResult(game.gameResult(kWin));
        game.run(1.1);
        EXPECT_TRUE(game.findText("MAIN MENU") && !game.findText("PLAY AGAIN"));
        return game.findTextContaining(kCountdown) != nullptr;
    };
    EXPECT_TRUE(countsDown());
    game.infoAt(1).seatTaken = false;
    EXPECT_FALSE(countsDown());
    game.infoAt(1).seatTaken = true;
    // Kept so that the state can be put back below; otherwise the last part would still be at a
    // table already left.
    const VexloGameState playing = game.app().getCurrentGame()->gameState;
    game.app().getCurrentGame()->setGameState(VexloGameState::LeftTable);
    EXPECT_FALSE(countsDown());

    // A friend who leaves while it counts down takes the countdown with him, and the result stays for MAIN MENU.
    game.app().getCurrentGame()->setGameState(playing);
    ASSERT_TRUE(countsDown());
    const Weak<VexloResultLayer> screen = game.find<VexloResultLayer>();
    game.infoAt(1).seatTaken = false;
    game.run(60);
    EXPECT_TRUE(screen && game.findText("MAIN MENU"));
    EXPECT_FALSE(game.findTextContaining(kCountdown));
}

TEST(RoundHistory, OpensFromTheResultAndClosesOutsideItsBoxOrByTheBackKey) {
    AtTable game(kBaazi, 2);
    VexloGameResultStruct result = game.gameResult(kWin);
    // Red has no entry for round 2, so the history has to build that row from blue's side alone.
    // It shows red as " ()", with both parts empty, since an empty count is not treated like "0".
    result.teams[1].rounds.erase(2);
    Node* screen = game.showResult(result);
    const auto open = [&] {
        game.tap(game.findPicture("vexlo_ingame_lb.png", screen));
        game.run(0.3);
        return Weak(game.find<BaaziRoundResultLayer>());
    };

    Weak<BaaziRoundResultLayer> history = open();
    ASSERT_TRUE(history);
    game.snapshot("history");
    EXPECT_TRUE(game.findText(game.infoAt(1).name, history));
    EXPECT_THAT(rowAt(game.find<TableView>(history), 0), ElementsAre("3", "30", "3"));
    EXPECT_THAT(rowAt(game.find<TableView>(history), 1), ElementsAre("2", "20", " ()"));
    // TOTAL lies inside the history's box and ROUNDS outside it, so the two taps test both sides
    // of its edge.
    game.tapText("TOTAL");
    game.run(0.3);
    EXPECT_TRUE(history);
    game.tapText("ROUNDS");
    game.run(0.3);
    EXPECT_FALSE(history);

    history = open();
    game.pressBack();
    game.run(0.3);
    EXPECT_FALSE(history);
    // The history must use up the back key; if the key reached the table as well, the leave prompt
    // would open.
    EXPECT_FALSE(game.find<LeaveLayer>());
}

TEST(GameResult, ThePanelWithoutAStripHoldsAllItsCards) {
    AtTable game(kNormal, 4);
    auto* screen = game.showResult(game.gameResult(kWin));
    // A copy, because removing a child changes the list being walked.
    const std::vector<Node*> children = screen->getChildren();
    for (Node* child : children | std::views::drop(1))
        child->removeFromParent();
    // The inner call builds the player's team from the top of the screen and returns where it
    // ended; the outer one places the rivals from there.
    screen->createTeamWithoutScroll(screen->createTeamWithoutScroll(visibleSize().height, 0), 1);
    game.snapshot("without-strip");

    const std::string won = "Won : " + chips("1200"), lost = "Lost : " + chips("1200");
    // One line per player in the order of the teams: two winners, then two losers.
    EXPECT_THAT(game.texts(screen), ElementsAre(won, won, lost, lost));
    const std::vector<CardSprite*> cards = game.findAll<CardSprite>(screen);
    // Eleven cards of the player's team and three of the rivals.
    EXPECT_EQ(cards.size(), 14u);
    for (const CardSprite* card : cards)
        EXPECT_TRUE(card->getParent()->containsWorldPoint(game.centerOf(card)));
}

// Applies each kind of damage to a round result and to a game result. The round may lose its
// content but must survive being shown, drawn and counted down; the game result must in addition
// keep MAIN MENU within the screen.
TEST(HostileResult, NeverCrashesAndAlwaysLeavesAWayOut) {
    using Result = VexloGameResultStruct;
    const std::pair<const char*, void (*)(Result&)> damages[] = {
        {"no teams", [](Result& r) { r.teams.clear(); }},
        {"one team", [](Result& r) { r.teams.pop_back(); }},
        {"five teams", [](Result& r) { r.teams.resize(5, ResultTeamInfo(r.teams[1])); }},
        {"no players of mine", [](Result& r) { r.teams[0].players.clear(); }},
        {"no rivals", [](Result& r) { r.teams[1].players.clear(); }},
        {"a rival short", [](Result& r) { r.teams[1].players.pop_back(); }},
        {"strangers",
         [](Result& r) {
             // Seats are numbered from 1, so both numbers are out of range, and neither id belongs
             // to anyone at the table.
             r.teams[1].players = {{0, ""}, {-7, "../../x@"}};
         }},
        {"odd rounds",
         [](Result& r) {
             // Round numbers below and far above the real ones, with points that are empty or not
             // a number.
             r.teams[0].rounds = {{-1, {}}, {900, {"x", ""}}};
         }},
        {"no money", [](Result& r) { r.players.clear(); }},
        {"odd money", [](Result& r) { r.players[r.teams[0].players[0].playerid].moneywon = "1e999 chips"; }},
        {"odd points", [](Result& r) { r.teams[0].roundpoints = r.teams[1].totalzirn = std::string(50'000, '\xe2'); }},
        {"odd cards", [](Result& r) { r.teams[0].earned = {"", "0", "-3", "53", "ace", "99999999999999999999"}; }},
        {"no duration", [](Result& r) { r.start = r.end; }},
        {"endless", [](Result& r) { r.end = std::numeric_limits<double>::infinity(); }},
        {"no time", [](Result& r) { r.end = std::numeric_limits<double>::quiet_NaN(); }},
    };
    AtTable game(kBaazi, 4);
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Result round = game.roundResult(2);
        damage(round);
        Node* screen = game.showResult(round);
        // Drawing is part of the test, as bad text or pictures might only do harm when rendered.
        game.draw();
        // The totals need two teams to compare, so they are missing only for "no teams" and "one
        // team"; five teams still show them.
        EXPECT_EQ(game.findText("TOTAL", screen) != nullptr, round.teams.size() >= 2);
        // Lets the countdown tick at least once, which matters for the durations that are zero,
        // infinite or not a number.
        game.run(1.1);

        Result end = game.gameResult(kWin);
        damage(end);
        screen = game.showResult(end);
        game.draw();
        EXPECT_EQ(game.findPicture("vexlo_ingame_lb.png", screen) != nullptr, end.teams.size() >= 2);
        const Node* exit = game.findText("MAIN MENU");
        EXPECT_TRUE(exit && screen->containsWorldPoint(game.centerOf(exit)));
    }
}

class Layout : public TestWithParam<std::tuple<Size, int>> {};

TEST_P(Layout, KeepsEveryTextOnScreenAndApart) {
    const auto [frame, players] = GetParam();
    AtTable game(kBaazi, players, frame);
    // The bindings are captured again as ordinary copies, because not every compiler accepts
    // structured bindings in a default capture.
    const auto check = [&, frame = frame, players = players](const std::string& name, VexloGameResultStruct result) {
        Node* screen = game.showResult(result);
        // Waits until the countdown has had time to write its text, so that its label is checked
        // for overlaps too.
        game.run(1.1);
        game.snapshot(std::to_string(int(frame.width)) + "-" + std::to_string(players) + "-" + name);
        EXPECT_THAT(game.misplacedTexts(screen), IsEmpty()) << name;
    };
    check("round", game.roundResult(9));
    check("win", game.gameResult(kWin));
    // Switches the same table to the normal layout for one result; the next block turns it back
    // and makes it private as well.
    game.twin().isBaazi = false;
    check("tie", game.gameResult(kTie));

    game.twin().isBaazi = game.twin().isPrivate = true;
    // Long names in two other scripts test the width of the name labels as well as the fonts.
    game.infoAt(0).name = "Венкатанарасимхараджувари Пета Старший";
    game.infoAt(1).name = "राजकुमारी लक्ष्मीबाई चंद्रशेखर वेंकटरमन सुब्रह्मण्यम";
    // Takes the result by value, so it can widen the scores in place and hand the copy on.
    const auto inflated = [](VexloGameResultStruct result) {
        for (ResultTeamInfo& team : result.teams) {
            team.roundpoints = team.totalpoints = "123456789";
            team.roundzirn = team.totalzirn = "1234";
        }
        return result;
    };
    check("long-round", inflated(game.roundResult(120)));
    // The largest signed 64-bit number, as the widest amount of chips.
    check("long-loss", inflated(game.gameResult(kLoss, "9223372036854775807")));
    EXPECT_THAT(missingPictures(), IsEmpty());
}

// Three screens with two table sizes make six cases.
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         Combine(Values(Size(640, 960), Size(540, 1170), Size(768, 1024)), Values(2, 4)),
                         [](const auto& info) {
                             // Names a case after its width and players, such as 640_2. The
                             // underscore is needed because GoogleTest allows only letters, digits
                             // and underscores here, and the width alone is enough as no two
                             // screens share one.
                             return std::to_string(int(std::get<0>(info.param).width)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
