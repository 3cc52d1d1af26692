// Games from the lobby's tile to the result. The player compares the screen with the server after every move.
#include "TableTest.h"

#include <set>

using namespace server;
using testing::IsEmpty;

namespace {

// Of 52 cards four open the floor and the other 48 are in the hands. Each move uses up one of
// them, whether two play or four.
constexpr int kMovesInDeal = 48;

// The floor must be the one before the play. Throws are sorted out first because they name no pile
// to look up. A house whose value changes counts as a break even when the result is cemented:
// adding 2 to a house of 9 to make 11, for example.
std::string kindOf(const Play& play, const std::vector<Pile>& floor) {
    if (play.earned)
        return "capture";
    if (play.houseState == PileState::Loose)
        return "throw";
    const auto target = std::ranges::find(floor, play.steps.front().toHouse, &Pile::cards);
    if (target->isHouse() && target->value != play.houseValue)
        return "break";
    return play.houseState == PileState::Cemented ? "cement" : "build";
}

class WholeGameTest : public TableTest {
protected:
    WholeGameTest() {
        // Whatever kind of move hasn't been made yet, or else the best.
        player.choose = [this](const std::vector<Play>& legal) {
            const std::vector<Pile> floor = player.table().floor;
            // The search itself records the kind. It stops at the first new one, so no kind is
            // marked without its play being chosen.
            const auto fresh = std::ranges::find_if(
                legal, [&](const Play& play) { return kindsMade.insert(kindOf(play, floor)).second; });
            return fresh == legal.end() ? legal.front() : *fresh;
        };
        // Drops the requests of the login, among them the one that `expectCleanGame` must not
        // find.
        game.hooks().clearTraffic();
    }

    // The game asks for its active table when it logs in again, so no such request means that it
    // never had to recover. The kinds add up over all rounds of a test.
    void expectCleanGame() {
        EXPECT_THAT(kindsMade, testing::UnorderedElementsAre("throw", "build", "break", "cement", "capture"));
        EXPECT_THAT(game.hooks().received("game:iq:activetable"), IsEmpty()) << "Card Mismatch Error";
    }

    std::set<std::string> kindsMade;
};

TEST_F(WholeGameTest, TwoPlayANormalGameAndThenAgain) {
    game.hooks().chooseBidder(1);
    player.sitDown(false, 2);
    const std::string firstTable = player.table().jid;
    player.playToResult();
    EXPECT_EQ(player.movesCompared, kMovesInDeal);
    EXPECT_EQ(requests("bid"), 1u);
    expectCleanGame();

    game.run(1);
    game.snapshot("result-2");
    game.tapText("PLAY AGAIN");
    // There may be no layer at all between the two tables, so that is checked first.
    player.waitUntil([this] { return player.layer() && !player.showsResult(); }, "a new table");
    takeTurns(2);
    EXPECT_NE(player.table().jid, firstTable);
}

TEST_F(WholeGameTest, FourPlayABaaziGameAndReturnToTheLobby) {
    game.hooks().chooseBidder(1);
    player.sitDown(true, 4);
    int rounds = 1;
    // The server seats me for as long as the game has rounds to come; when it no longer does, the
    // last result was the final one.
    for (player.playToResult(); game.hooks().table(game.me()); player.playToResult()) {
        player.waitUntil([this] { return !player.showsResult(); }, "the round's result to close");
        EXPECT_TRUE(player.layer()->getChildByTag(tableTag::kHistoryButton));
        ++rounds;
    }
    EXPECT_GT(rounds, 1);
    // Two rounds, for instance, must have compared 2 * 48 = 96 moves, with none skipped between
    // rounds.
    EXPECT_EQ(player.movesCompared, rounds * kMovesInDeal);
    expectCleanGame();

    game.run(1);
    game.snapshot("result-4");
    game.tapText("MAIN MENU");
    game.waitForLobby();
    EXPECT_EQ(game.app().getMyMoney(), game.hooks().chips(game.me()));
    EXPECT_FALSE(game.app().getCurrentGame());
}

} // namespace
