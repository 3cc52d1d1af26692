/*
 * Plays short scripted moves on a small floor and compares the verdict of the rules with the
 * expected text. A Case is turned into an Attempt, which sets up the players and a MoveDraft and
 * replays the steps on it; the rules are then taken from that draft and write their result into
 * its move. Building and first-move cases go through expectBuilds, while captures have a loop of
 * their own. The last test needs no table: it compares the search for equal groups with a
 * brute-force reference on random values.
 */
#include "Cards.h"
#include "model/rules/MoveDraft.h"

#include <gmock/gmock.h>
#include <random>

namespace {

/// Steps are "4c" for a throw and "4c>6d" for a card onto the house that holds 6d; or that house, if 4c is on the
/// floor.
struct Case {
    // Commas separate the houses. B9 or C9 gives state and value, a bare card lies loose, and "!"
    // makes me the owner; a record without it goes to the opponent, loose cards included.
    const char* floor;
    const char* hand; ///< What stays in it.
    const char* steps;
    std::string expected; ///< The refusal, or the state and value that are sent.
    // Also the value that was bid, so zero can not stand for a first move.
    int bid = 0;          ///< Makes it the first move.
    int teamSize = 1;
};

// Expected where a move is refused without a reason: the rules return false and leave the message
// as it was passed in.
const std::string kNoMessage = "untouched";
const std::string kNeedsCard = "You must have a card of the same value in hand";
const std::string kOutOfRange = "You can make a house of values 9 to 13 only";
const std::string kOwnHouse = "You can not break your own house";
const std::string kNoHouse = "No Valid houses possible in this move";
const std::string kNotBid = "You must make a house of bid value only";
const std::string kNotOnCemented = "You can add houses of same value on the cemented house";
const std::string kLooseBreak = " you can not break a house with a loose card from the table";
// Held without a leading space because the rules give this text both ways; the two cases in
// OneStep add the space themselves, the one in SeveralSteps does not.
const std::string kKeepNine = "you must keep the card with value 9 as you own a house of this value";

struct Attempt {
    explicit Attempt(const Case& c) : team(nullptr, c.teamSize) {
        Player& me = *team.players[0];
        me.hand.cards = pile(c.hand).cards;
        Table table;
        for (const HouseStruct& record : floorOf(c.floor))
            table.AddHouse(House::fromRecord(record)).addOwner(record.owner ? &me : &opponent);
        draft.emplace(table, me, c.bid, c.bid != 0);

        // Steps run in order on the changing floor. In "2c>7c 7c>5c" the second step moves the
        // whole house of 2c and 7c. The target must be on the floor by then, as the result of the
        // lookup is dereferenced unchecked.
        for (const std::string_view step : words(c.steps)) {
            const Card first = card(step);
            if (step.size() == 2)
                last = &draft->throwCard(first);
            else if (const House* from = houseWith(first))
                last = &draft->moveHouse(*from, *houseWith(card(step.substr(3))));
            else
                last = &draft->playCard(first, *houseWith(card(step.substr(3))));
        }
    }

    // Returns null when no house holds the card, which is how the constructor tells a card from
    // the hand from one on the floor.
    House* houseWith(const Card& held) const {
        for (const auto& house : draft->floor.houses)
            if (house->DoesCardExists(held))
                return house.get();
        return nullptr;
    }

    // team and opponent are declared before draft and so outlive it, because owners of its houses
    // point at these players.
    Team team;
    Player opponent;
    std::optional<MoveDraft> draft;
    // The house that the final step threw, built or moved onto; it stays null without steps.
    House* last = nullptr;
};

void expectBuilds(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        Attempt attempt(c);
        HouseRules rules = attempt.draft->rules();
        // Starts as kNoMessage, so a silent refusal can be told from one with a reason. An
        // accepted move overwrites it with state and value.
        std::string outcome = kNoMessage;
        if (c.bid ? rules.ValidateFirstMove(outcome) : rules.ValidateMove(outcome))
            outcome = fmt::format("{} {}", attempt.draft->move.housestate, attempt.draft->move.houseval);
        EXPECT_EQ(outcome, c.expected) << c.steps << " on " << c.floor;
    }
}

// Reference for splitsIntoGroups: tries the orders one by one and starts a new sum whenever the
// target is hit. For {2, 3, 5} and 5 the sum runs 2, 0, 0, which splits. Values must be positive,
// so that a sum beyond the target can not return to 0. An empty list gives true here.
bool someOrderSplits(std::vector<int> values, int target) {
    // next_permutation reaches all orders only from the sorted one, and its found turns false when
    // it wraps around.
    std::ranges::sort(values);
    do {
        int sum = 0;
        for (const int value : values)
            sum = sum + value == target ? 0 : sum + value;
        if (sum == 0)
            return true;
    } while (std::ranges::next_permutation(values).found);
    return false;
}

} // namespace

TEST(HouseRules, OneStep) {
    // The hand is what remains after the play: 4d on 6c makes 10 and needs another ten in it,
    // unless the team has two players. 3d on a nine of 4c 5c makes 12, which takes a queen, but 5d
    // would make 14 and leave the range of 9 to 13. A house of kings is cemented from its first
    // group, as 7d on 6c shows.
    expectBuilds({
        {"2c", "", "", "Please make some move first"},
        {"4c, 5c", "9d", "4c>5c", "You must play a card from the hand"},
        {"2c, B9 4c 5c", "", "Jd", "LooseCard 11"},
        {"2c, 3c, 8c", "", "5d", "loose cards of sum 5 are lying on table. You must  pick them up"},
        {"2c, 7c", "", "9d",
         "loose cards of sum 9 are lying on table. You must make a house by joining them or pick them up"},
        {"Tc", "", "Td", "Card/House with value 10 already exists on the table"},
        {"6c", "Td", "4d>6c", "Breakable 10"},
        {"6c", "Kd", "7d>6c", "Cemented 13"},
        {"6c", "9d", "4d>6c", kNeedsCard},
        {"6c", "9d", "4d>6c", "Breakable 10", 0, 2},
        {"4c", "8d", "4d>4c", kOutOfRange},
        {"6c, Tc", "Td", "4d>6c", "Card/House with value 10 already exists on the table"},
        {"Jc", "Jh", "Jd>Jc", "Cemented 11"},
        {"9c, B9! 4c 5c", "", "9d>9c", " " + kKeepNine},
        {"1c, B9! 4c 5c", "Td", "9d>1c", " " + kKeepNine},
        {"B9! 4c 5c", "Qd", "3d>4c", kOwnHouse},
        {"B9 4c 5c", "Qd", "3d>4c", "Breakable 12"},
        {"B9 4c 5c", "Qd", "5d>4c", kOutOfRange},
        {"B9! 4c 5c", "9h", "9d>4c", "Cemented 9"},
        {"C12 Qc Qd", "Qs", "Qh>Qc", "Cemented 12"},
        {"C12 Qc Qd", "", "Qh>Qc", kNeedsCard},
        {"C12 Qc Qd", "Qs", "9h>Qc", "You can only play a card of same value on a cemented house"},
    });
}

TEST(HouseRules, SeveralSteps) {
    // Joined cards must divide into groups of one value that is held: 4 + 5 and 2 + 7 are two
    // nines, so cemented, while three sixes also total 18 but hold no nine. The seven cards
    // totalling 36 divide into four nines and into three queens; with both in hand the move is
    // refused. On a cemented eleven, 7 + 7 + 8 = 22 fails as well, since no part of it makes 11.
    expectBuilds({
        {"2c, 3c", "9d", "4d>2c 3c>2c", "Breakable 9"},
        {"5c, 2c, 7c", "9d", "4d>5c 2c>7c 7c>5c", "Cemented 9"},
        {"5c, 2c, 7c", "9d", "4d>5c 2c>7c", "You can not change more than one house in a single move"},
        {"5c, 2c, 6c", "9d", "4d>5c 2c>5c 6c>5c", kNoHouse},
        {"6c, 6d", "9d", "6h>6c 6d>6c", kNoHouse},
        {"5c, 2c, 7c", "Td", "4d>5c 2c>5c 7c>5c", kNeedsCard},
        // 36 makes nines or queens; the ten rules the nines out.
        {"Tc, 5c, 7c, Qc", "9d Qd", "2d>Tc 5c>Tc 7c>Tc Qc>Tc", "Cemented 12"},
        {"3c, 5c, 4c, 8c, 1c, 9c", "9d Qd", "6d>3c 5c>3c 4c>3c 8c>3c 1c>3c 9c>3c", kNoHouse},
        {"B9 4c 5c, B11 3c 8c", "Jd", "2d>4c 4c>3c", "Cemented 11"},
        // The house of mine has left the floor by the time of the check.
        {"B9! 4c 5c, B11 3c 8c", "Jd", "2d>4c 4c>3c", kOwnHouse},
        {"B9! 4c 5c, 7c", "9d", "2d>7c 7c>4c", "Cemented 9"},
        {"B9 4c 5c, 1c", "Qd", "2d>4c 1c>4c", kLooseBreak},
        {"B9 4c 5c, 7c", "Qd", "1d>4c 7c>4c", kOutOfRange},
        {"B9 4c 5c, B10 3c 7c, B11 2c 9c, 1c", "", "3d>1c 4c>1c 3c>1c 2c>1c",
         "No valid house is possible in this move"},
        {"B9 4c 5c, C11 Jc Jd", "Jh", "2d>4c 4c>Jc", "Cemented 11"},
        {"B9! 4c 5c, C11 Jc Jd", "Jh", "2d>4c 4c>Jc", kOwnHouse},
        {"B9 4c 5c, 1c, C11 Jc Jd", "Jh", "1d>4c 1c>4c 4c>Jc", kLooseBreak},
        {"C9! 9c 9h, B10 3c 7c, C11 Jc Jd", "Jh", "9d>3c 3c>Jc", kKeepNine},
        {"7c, C11 Jc Jd", "Jh", "4d>7c 7c>Jc", "Cemented 11"},
        {"7c, C11 Jc Jd", "Jh", "3d>7c 7c>Jc", kNotOnCemented},
        {"7c, 8c, C11 Jc Jd", "Jh", "7d>7c 8c>7c 7c>Jc", kNoHouse},
        {"7c, C0 Jc Jd", "Jh", "4d>7c 7c>Jc", kNotOnCemented},
    });
}

TEST(HouseRules, FirstMove) {
    // The last number is the bid, and the house must have that value: 4d and 5c with 9c pass for a
    // bid of 9 and fail for 10. Adding 9d to a breakable nine is refused here without a message,
    // though the same play is accepted in OneStep as a later move.
    expectBuilds({
        {"2c", "", "7d", "You must throw the card with value equal to bid", 11},
        {"2c", "", "Jd", "LooseCard 11", 11},
        {"6c", "Td", "4d>6c", "Breakable 10", 10},
        {"6c", "Td", "4d>6c", kNotBid, 12},
        {"Tc", "Th", "Td>Tc", "Cemented 10", 10},
        {"Tc", "Th", "Td>Tc", kNotBid, 9},
        {"C13 Kc", "Kh", "Kd>Kc", "Cemented 13", 13},
        {"C12 Qc", "Qh", "Qd>Qc", "You can play a card of same value only", 12},
        {"B9 4c 5c", "9h", "9d>4c", kNoMessage, 9},
        {"5c, 9c", "9d", "4d>5c 9c>5c", "Cemented 9", 9},
        {"5c, 9c", "9d", "4d>5c 9c>5c", kNotBid, 10},
        {"5c, C13 Kc", "Kd", "8d>5c 5c>Kc", "Cemented 13", 13},
        {"5c, C13 Kc", "Kd", "8d>5c 5c>Kc", kNotBid, 9},
    });
}

// The played card sets the value, and all cards in the house must divide into groups of it. With a
// king, ace to queen pair up as 1 + 12, 2 + 11 and so on, so 91 makes seven groups. 4 + 6 + 5 = 15
// is a multiple of five, but the six fits no group.
TEST(HouseRules, Capture) {
    const Case cases[] = {
        {"5c, 8c", "", "5d>5c", "taken"},
        {"2c, 3c, 5c", "", "2c>3c 5c>3c 5d>3c", "cleared"},
        {"C9 9c 4c 5c, B9 2c 7c", "", "9d>9c 2c>9c", "cleared"},
        {"5c", "", "7d", "not a valid move"},
        {"C12 Qc Qd", "", "6d>Qc", kNoMessage},
        {"B10 5c 5d", "", "5h>5c", kNoMessage},
        {"4c", "", "5d>4c", "not earnale"},
        {"4c, 6c", "", "4c>6c 5d>6c", "No valid combination possible in the move"},
        {"5c", "", "5d>5c", "Only bid value can be earned in the first move", 9},
        {"5c, 4c, 8c", "", "4c>8c 5d>5c", "Can not leave a modified house on table"},
        {"B12 5c 7c, 4c, 8c", "", "Qd>5c", "Loose cards of sum 12 are lying on the table. You must pick them up"},
        {"Qc, B12 5c 7c", "", "Qd>Qc", "House with value 12 are lying on the table. You must pick them up"},
        {"5c", "", "0d>5c", "not earnale"},
        {"1c, 2c, 3c, 4c, 5c, 6c, 7c, 8c, 9c, Tc, Jc, Qc", "",
         "Kd>1c 2c>1c 3c>1c 4c>1c 5c>1c 6c>1c 7c>1c 8c>1c 9c>1c Tc>1c Jc>1c Qc>1c", "cleared"},
    };
    for (const Case& c : cases) {
        Attempt attempt(c);
        std::string outcome = kNoMessage;
        // Each case has at least one step, so last is set.
        const bool allowed = attempt.draft->rules().addEarnedHouseToMove(*attempt.last, outcome);
        if (allowed)
            outcome = attempt.draft->move.floorCleared ? "cleared" : "taken";
        EXPECT_EQ(outcome, c.expected) << c.steps << " on " << c.floor;
        // A refusal must also leave the draft unmarked, not just return false.
        EXPECT_EQ(attempt.draft->move.earned, allowed);
    }
}

TEST(HouseRules, ANewValueTakesAHouseFromItsOwnersAndCementingSharesIt) {
    std::string message;
    Attempt raised({"B9 4c 5c", "Qd", "3d>4c", ""});
    ASSERT_TRUE(raised.draft->rules().ValidateMove(message));
    EXPECT_THAT(raised.last->owners, testing::ElementsAre(raised.team.players[0].get()));
    EXPECT_FALSE(raised.last->modified);

    Attempt cemented({"B9 4c 5c", "9h", "9d>4c", ""});
    ASSERT_TRUE(cemented.draft->rules().ValidateMove(message));
    EXPECT_THAT(cemented.last->owners, testing::ElementsAre(&cemented.opponent, cemented.team.players[0].get()));
}

TEST(CardSums, GroupSearchAgreesWithTryingEveryOrder) {
    // The fixed seed gives the same rounds in each run, so a failure can be repeated.
    std::mt19937 random(1);
    int splitting = 0;
    for (int round = 0; round < 3000; ++round) {
        const int target = 1 + random() % kKing;
        std::vector<int> values(1 + random() % 7);
        int sum = 0;
        for (int& value : values)
            sum += value = 1 + random() % target;
        // Most totals are made to divide, or the search would never start.
        if (round % 8 != 0 && sum % target != 0)
            values.push_back(target - sum % target);

        const bool expected = someOrderSplits(values, target);
        splitting += expected;
        ASSERT_EQ(splitsIntoGroups(values, target), expected) << fmt::format("{} into {}", values, target);
    }
    // Agreement means little if nearly all rounds have the same outcome, so both outcomes must
    // occur at least about 500 times.
    EXPECT_GT(splitting, 500);
    EXPECT_LT(splitting, 2500);
    // Checked apart because the rounds never produce them, and because the reference would answer
    // true for an empty list.
    EXPECT_FALSE(splitsIntoGroups({}, 9));
    EXPECT_FALSE(splitsIntoGroups({9}, 0));
}
