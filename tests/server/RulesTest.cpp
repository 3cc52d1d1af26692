// What the referee allows, how a deal is scored, and what computer players choose.
#include "server/table/Shuffler.h"
#include "server/table/Tactics.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using testing::HasSubstr;

// Cards are numbered from 1 to 52 in blocks of 13 for each suit, so club(1) is 1, heart(2) is 28
// and spade(13) is 52. That leaves 0 to say that a step plays no card.
constexpr int club(int value) {
    return value;
}
constexpr int diamond(int value) {
    return value + 13;
}
constexpr int heart(int value) {
    return value + 26;
}
constexpr int spade(int value) {
    return value + 39;
}

Pile loose(int card) {
    return {{card}, valueOf(card), PileState::Loose, {}};
}

// Plays a card from the hand. Without a pile to go onto, the card is thrown on the floor by
// itself.
Step put(int card, Cards onto = {}) {
    return {card, {}, std::move(onto)};
}

// Moves one pile onto another. Both are named by the cards they hold when the step is reached, so
// a later step must list what earlier ones have added.
Step join(Cards house, Cards onto) {
    return {0, std::move(house), std::move(onto)};
}

const Cards kMyNine{club(4), club(5)};
const Cards kTheirTen{diamond(4), diamond(6)};
const Cards kQueens{club(12), diamond(12), spade(12)};

// Seat 1 is to move. It owns the nine, and seat 2 owns the ten and the queens; the 8 and the 3
// belong to nobody.
Position position() {
    return {.hand = {heart(1), heart(2), heart(3), heart(9), spade(9), heart(10), heart(11), heart(13)},
            .floor = {{kMyNine, 9, PileState::Breakable, {1}},
                      {kTheirTen, 10, PileState::Breakable, {2}},
                      {kQueens, 12, PileState::Cemented, {2}},
                      loose(club(8)),
                      loose(club(3))},
            .bid = 9};
}

TEST(Referee, RefusesWhatNoClientMayDo) {
    // The less plain cases: naming the same card twice doesn't match a pile, and a pile can't be
    // joined to itself. A 3 can't be thrown while a loose 3 lies there. Throwing an ace can't be
    // claimed as a capture. An ace on the 3 makes 4, which is too low for a house. A 2 on the nine
    // would make 11 of the player's own house.
    const struct {
        const char* reason;
        std::vector<Step> steps;
        bool earned = false;
    } cases[] = {
        {"play a card", {}},
        {"play a card", {join({club(8)}, {club(3)})}},
        {"not in your hand", {put(spade(13))}},
        {"not in your hand", {put(-1)}},
        {"only one card", {put(heart(1)), put(heart(2))}},
        {"not on the floor", {put(heart(1), {club(7)})}},
        {"not on the floor", {put(heart(1), {club(4), club(4)})}},
        {"not on the floor", {put(heart(1)), join({club(8)}, {club(8)})}},
        {"already exists", {put(heart(3))}},
        {"not a valid move", {put(heart(1))}, true},
        {"9 to 13", {put(heart(1), {club(3)})}},
        // The card is thrown, and a house made of other cards.
        {"more than one house", {put(heart(2)), join({club(8)}, {club(3)})}},
        {"own house", {put(heart(2), kMyNine)}},
    };
    for (const auto& [reason, steps, earned] : cases)
        EXPECT_THAT(judge(position(), {steps, earned}).refusal, HasSubstr(reason));
}

TEST(Referee, GuardsHousesWhateverTheOrderOfSteps) {
    Position at = position();
    // Here the nine goes onto the thrown 2 instead of the 2 onto the nine. The result is the same
    // 11, so the house must be guarded in this direction too.
    const Play ontoTheCard{{put(heart(2)), join(kMyNine, {heart(2)})}};
    at.floor.resize(3);
    EXPECT_THAT(judge(at, ontoTheCard).refusal, HasSubstr("own house"));

    // Three queens are 36, which a nine divides as well.
    const Cards nines{club(9), diamond(9)};
    at.floor[0] = {nines, 9, PileState::Cemented, {1}};
    // The nines come to 27 and the queens to 36, together 63, which is seven nines. A check of the
    // sum alone would let this through, so the value of each house has to be compared.
    const Play both{{put(heart(9), nines), join(kQueens, {club(9), diamond(9), heart(9)})}, true};
    EXPECT_FALSE(judge(at, both).refusal.empty());
}

TEST(Referee, WorksOutValueStateAndOwners) {
    // The second play claims a cemented 13, but 3 and 8 make a breakable 11: the referee works out
    // the value and state itself. A 3 on the ten makes 13 and takes the house from seat 2. In the
    // last play, 8 and 2 make a second ten, which joins the first, so both seats own the result.
    const struct {
        Play play;
        int value;
        PileState state;
        std::set<int> owners;
    } cases[] = {
        {{{put(heart(2))}}, 2, PileState::Loose, {}},
        {{{put(heart(3), {club(8)})}, false, 13, PileState::Cemented}, 11, PileState::Breakable, {1}},
        {{{put(heart(3), kTheirTen)}}, 13, PileState::Cemented, {1}},
        {{{put(spade(9), kMyNine)}}, 9, PileState::Cemented, {1}},
        {{{put(heart(2), {club(8)}), join({club(8), heart(2)}, kTheirTen)}}, 10, PileState::Cemented, {1, 2}},
    };
    for (const auto& [play, value, state, owners] : cases) {
        const Verdict verdict = judge(position(), play);
        ASSERT_EQ(verdict.refusal, "") << value;
        EXPECT_EQ(verdict.play.houseValue, value);
        EXPECT_EQ(verdict.play.houseState, state);
        EXPECT_EQ(verdict.floor.back().owners, owners);
    }
}

TEST(Referee, AllowsNoThirdHouseAtAFixedTable) {
    Position at = position();
    at.twoHouses = true;
    // Without the nine, two houses are left. A 3 on the 8 would add a third, while a 3 on the ten
    // only turns one house into another.
    at.floor.erase(at.floor.begin());
    EXPECT_THAT(judge(at, {{put(heart(3), {club(8)})}}).refusal, HasSubstr("two houses"));
    EXPECT_EQ(judge(at, {{put(heart(3), kTheirTen)}}).refusal, "");
}

// Deals for two seats with the given cards on top of the deck. Seat 1 bids, so it also moves
// first.
Deal dealOf(Cards top, int bid) {
    Shuffler shuffler(1);
    shuffler.stack(std::move(top));
    Deal deal(2, 1, false);
    deal.open(shuffler.shuffledDeck());
    deal.placeBid(bid);
    return deal;
}

TEST(Deal, AZirnIsWorth25OnTheFirstMoveAnd50Later) {
    Deal deal = dealOf({club(10), club(7), heart(2), heart(3), spade(1), club(2), club(3), club(4), //
                        heart(7), heart(1), heart(4), heart(5), heart(6), heart(8), heart(9), heart(10), diamond(7)},
                       10);
    // The 10 takes 1, 2, 3 and 4 from the floor and clears it. The ace of spades is worth the
    // single point, and the zirn adds 25.
    deal.play(bestMoves(deal, 1, 1).at(0));
    EXPECT_EQ(deal.score(1).points(), 1 + 25);

    deal.dealMore();
    // Seat 2 throws a 7 on the empty floor, and seat 1 clears it again with a 7 of its own, now
    // for 50.
    deal.play({{put(diamond(7))}});
    deal.play(bestMoves(deal, 1, 1).at(0));
    EXPECT_EQ(deal.score(1).points(), 1 + 25 + 50);
    EXPECT_EQ(deal.score(1).zirns, 2);
}

Deal bidOn(Shuffler& shuffler, int seatCount, int bidder) {
    Deal deal(seatCount, bidder, false);
    // Deals again until the bidder has a hand that allows a bid; only then can one be chosen.
    do
        deal.open(shuffler.shuffledDeck());
    while (deal.needsRedeal());
    deal.placeBid(chooseBid(deal.hand(bidder)));
    return deal;
}

/// A card and up to three piles, put together in any order and direction.
Play anyMove(const Position& at, Shuffler& shuffler) {
    const auto pick = [&](const auto& list) { return shuffler.between(0, static_cast<int>(list.size()) - 1); };
    const int card = at.hand[pick(at.hand)];
    // The played card counts as a pile as well, so that floor piles can go onto it and it can go
    // onto them.
    std::vector<Cards> piles{{card}};
    for (const Pile& pile : at.floor)
        piles.push_back(pile.cards);
    Play play{{put(card)}, shuffler.between(0, 1) == 1};
    for (int joins = shuffler.between(0, 3); joins > 0 && piles.size() > 1; --joins) {
        const auto from = piles.begin() + pick(piles);
        // Copied before the erase, which would leave the iterator and any reference into the list
        // invalid.
        const Cards moved = *from;
        piles.erase(from);
        Cards& onto = piles[pick(piles)];
        // The step is recorded before the pile grows, because it must name the pile as it was
        // before the join.
        play.steps.push_back(join(moved, onto));
        onto.insert(onto.end(), moved.begin(), moved.end());
    }
    return play;
}

TEST(Deal, NoMoveThatItAcceptsLosesACardOrSpoilsAHouseOrLeavesAPlayerStuck) {
    Shuffler shuffler(3);
    for (int number = 0; number < 12; ++number) {
        Deal deal = bidOn(shuffler, number % 2 ? 2 : 4, 1);
        while (!deal.isFinished()) {
            const Position at = deal.positionOf(deal.seatToMove());
            // If no move were left, at(0) would throw, which is how a stuck player would show up.
            Play play = bestMoves(deal, at.seat, 1).at(0);
            // The last random play of several steps that the referee allows replaces the best
            // move, so unusual combinations are played wherever they are found.
            for (int attempt = 0; attempt < 30; ++attempt)
                if (const Play tried = anyMove(at, shuffler);
                    tried.steps.size() > 1 && judge(at, tried).refusal.empty())
                    play = tried;
            deal.play(play);
            deal.dealMore();
            for (const Pile& pile : deal.floor()) {
                int sum = 0;
                for (const int card : pile.cards)
                    sum += valueOf(card);
                ASSERT_EQ(sum % pile.value, 0);
                ASSERT_EQ(pile.isHouse(), pile.cards.size() > 1);
                // A house made once adds up to its value, at most 13, and made twice to at least
                // 18. So a sum over 12 means a 13 or a house made more than once, and both are
                // cemented.
                ASSERT_EQ(pile.state == PileState::Cemented, pile.isHouse() && sum > 12);
            }
        }
        deal.collectLeftovers();
        // The two scores cover the whole deck with four seats as well, so a score belongs to a
        // side rather than to a single seat.
        EXPECT_EQ(deal.score(1).earned.size() + deal.score(2).earned.size(), 52u);
    }
}

/// Seat 1 takes its best move, and seat 2 any of its own.
Deal playOut(Shuffler& shuffler, int bidder) {
    Deal deal = bidOn(shuffler, 2, bidder);
    while (!deal.isFinished()) {
        // The last argument limits how many moves come back: one for seat 1, and up to 100 for
        // seat 2, from which one is drawn.
        const std::vector<Play> moves = bestMoves(deal, deal.seatToMove(), deal.seatToMove() == 1 ? 1 : 100);
        const int zirns = deal.score(1).zirns + deal.score(2).zirns;
        deal.play(moves.at(shuffler.between(0, static_cast<int>(moves.size()) - 1)));
        // The comparison counts as 0 or 1: a move that clears the floor adds one zirn, except when
        // it ends the deal.
        EXPECT_EQ(deal.score(1).zirns + deal.score(2).zirns - zirns, deal.floor().empty() && !deal.isFinished());
        deal.dealMore();
    }
    deal.collectLeftovers();
    return deal;
}

TEST(Tactics, BeatAPlayerWhoMovesAtRandom) {
    constexpr int kDeals = 20;
    Shuffler shuffler(7);
    int wins = 0;
    for (int number = 0; number < kDeals; ++number) {
        // The bid alternates between the seats, so that neither gains from moving first more
        // often.
        const Deal deal = playOut(shuffler, 1 + number % 2);
        wins += deal.score(1).points() > deal.score(2).points();
    }
    // Seat 1 has to win at least 16 of the 20 deals, and a draw doesn't count as a win.
    EXPECT_GE(wins, kDeals * 4 / 5);
}

} // namespace
} // namespace server
