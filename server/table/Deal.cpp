/*
 * Plays out one deal: open() gives the bidder four cards, placeBid() turns up four for the floor,
 * and play() takes one move at a time until 48 are made. The caller asks dealMore() for cards
 * after a move, and collectLeftovers() belongs after the last one. The seat to move is not stored
 * but counted from the bidder and the moves played.
 */
#include "server/table/Deal.h"

#include "server/wire/Request.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace server {
namespace {

constexpr int kAceOfSpades = 40;
constexpr int kTenOfDiamonds = 23;
constexpr int kTenOfDiamondsPoints = 6;

constexpr int kBidderCards = 4;
constexpr int kFloorCards = 4;
constexpr int kHandCards = 12;
constexpr int kMovesPerDeal = kCardsPerDeck - kFloorCards;

constexpr int kBidHashWeight = 7;
constexpr int kHandHashWeight = 3;

int sumOf(const Cards& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0);
}

void append(Cards& cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

} // namespace

// Spades are the cards from 40 up. Their values 1 to 13 add up to 91, the other three aces make it
// 94 and the ten of diamonds 100.
int pointsOf(int card) {
    if (card >= kAceOfSpades || valueOf(card) == 1)
        return valueOf(card);
    return card == kTenOfDiamonds ? kTenOfDiamondsPoints : 0;
}

int pointsOf(const Cards& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, int card) { return sum + pointsOf(card); });
}

Deal::Deal(int seatCount, int bidder, bool twoHouses) : _hands(seatCount), _bidder(bidder), _twoHouses(twoHouses) {}

Deal::Dealt Deal::open(Cards deck) {
    _deck = std::move(deck);
    // Opening again for a redeal must not leave the earlier four cards in the hand.
    _hands.at(_bidder - 1).clear();
    return dealTo(_bidder, kBidderCards);
}

bool Deal::needsRedeal() const {
    return std::ranges::all_of(hand(_bidder), [](int card) { return valueOf(card) < kLowestHouse; });
}

void Deal::placeBid(int value) {
    if (value < kLowestHouse || std::ranges::count(hand(_bidder), value, valueOf) == 0)
        throw Refusal("You must bid the value of a card above 8 in your hand.");
    _bid = value;
    for (const int card : draw(kFloorCards))
        _floor.push_back({{card}, valueOf(card), PileState::Loose, {}});
}

Play Deal::play(const Play& play) {
    const int seat = seatToMove();
    Verdict verdict = judge(positionOf(seat), play);
    if (!verdict.refusal.empty())
        throw Refusal(verdict.refusal);

    std::erase(_hands.at(seat - 1), verdict.card);
    _floor = std::move(verdict.floor);
    // Counted before the lines below, so that clearing the floor with the 48th move is no zirn,
    // and with the first earns 25 instead of 50.
    ++_movesPlayed;
    if (verdict.play.earned) {
        Score& score = _scores.at(teamOf(seat) - 1);
        append(score.earned, verdict.captured);
        _lastEarner = seat;
        if (_floor.empty() && !isFinished()) {
            ++score.zirns;
            score.bonus += _movesPlayed == 1 ? kFirstMoveZirnBonus : kZirnBonus;
        }
    }
    return std::move(verdict.play);
}

std::vector<Deal::Dealt> Deal::dealMore() {
    std::vector<Dealt> dealt;
    // Cards are due after the first move, and later when all hands are empty but the deck isn't.
    // Of the 44 cards then left, four seats take 8 + 3 * 12 = 44; two take 20, which leaves 24 for
    // a second round of 12 each.
    if (_movesPlayed != 1 && (!areHandsEmpty() || _deck.empty()))
        return dealt;
    for (int places = 0; places < std::ssize(_hands); ++places) {
        const bool hasHadSome = places == 0 && _movesPlayed == 1;
        dealt.push_back(dealTo(seatAfter(_bidder, places), hasHadSome ? kHandCards - kBidderCards : kHandCards));
    }
    return dealt;
}

bool Deal::isFinished() const {
    return _movesPlayed == kMovesPerDeal;
}

void Deal::collectLeftovers() {
    // Nobody has captured in the whole deal, so the floor goes to whoever moved last.
    if (_lastEarner == 0)
        _lastEarner = seatAfter(_bidder, _movesPlayed - 1);
    for (const Pile& pile : std::exchange(_floor, {}))
        append(_scores.at(teamOf(_lastEarner) - 1).earned, pile.cards);
}

int Deal::seatAfter(int seat, int places) const {
    // Seats count from 1: with four seats, two places after seat 3 is (2 + 2) % 4 + 1 = 1.
    return (seat - 1 + places) % static_cast<int>(_hands.size()) + 1;
}

Position Deal::positionOf(int seat) const {
    return {hand(seat), _floor, seat, static_cast<int>(_hands.size()), _bid, _movesPlayed == 0, _twoHouses};
}

int Deal::hashFor(int seat) const {
    // The client must reach the same number, so the formula can't change on this side alone. A bid
    // of 9, hand cards 23 and 40 and a floor card 12 give 63 + 189 + 12 = 264.
    int hash = kBidHashWeight * _bid + kHandHashWeight * sumOf(hand(seat));
    for (const Pile& pile : _floor)
        hash += sumOf(pile.cards);
    return hash;
}

// The deck must still hold that many cards.
Cards Deal::draw(int count) {
    Cards cards(_deck.begin(), _deck.begin() + count);
    _deck.erase(_deck.begin(), _deck.begin() + count);
    return cards;
}

Deal::Dealt Deal::dealTo(int seat, int count) {
    Dealt dealt{seat, draw(count)};
    append(_hands.at(seat - 1), dealt.cards);
    return dealt;
}

bool Deal::areHandsEmpty() const {
    return std::ranges::all_of(_hands, &Cards::empty);
}

} // namespace server
