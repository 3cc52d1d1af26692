// One deal of the 52 cards: hands, floor, bid and score. It knows nothing of players, time or the wire.
#pragma once

#include "server/table/Referee.h"

#include <array>

namespace server {

/// Each spade is worth its value, the other aces 1 and the ten of diamonds 6: 100 in all.
int pointsOf(int card);
int pointsOf(const Cards& cards);

constexpr int kZirnBonus = 50;
constexpr int kFirstMoveZirnBonus = 25;

class Deal {
public:
    struct Dealt {
        int seat;
        Cards cards;
    };

    struct Score {
        Cards earned;
        int zirns = 0;
        int bonus = 0;

        int points() const { return pointsOf(earned) + bonus; }
    };

    /// Nothing is dealt yet.
    Deal(int seatCount, int bidder, bool twoHouses);

    /// Takes the shuffled deck, top card first, and gives the bidder his first cards.
    Dealt open(Cards deck);
    /// The bidder holds no card to bid with.
    bool needsRedeal() const;
    /// Turns up the floor. These two throw a Refusal, and change nothing then.
    void placeBid(int value);
    /// For the seat to move. Returns the move as it was made.
    Play play(const Play& play);
    /// The cards that are due after the last move, mostly none.
    std::vector<Dealt> dealMore();

    bool isFinished() const;
    /// Gives what is left on the floor to whoever captured last.
    void collectLeftovers();

    const Cards& hand(int seat) const { return _hands.at(seat - 1); }
    const Score& score(int team) const { return _scores.at(team - 1); }
    const std::vector<Pile>& floor() const { return _floor; }
    int bidder() const { return _bidder; }
    int bid() const { return _bid; }
    int movesPlayed() const { return _movesPlayed; }
    int seatToMove() const { return seatAfter(_bidder, _movesPlayed); }
    /// 0 until somebody captures.
    int lastEarner() const { return _lastEarner; }
    int seatAfter(int seat, int places = 1) const;

    Position positionOf(int seat) const;
    /// What a client in that seat computes from its own copy of the table.
    int hashFor(int seat) const;

private:
    Cards draw(int count);
    Dealt dealTo(int seat, int count);
    bool areHandsEmpty() const;

    Cards _deck;
    std::vector<Cards> _hands;
    std::vector<Pile> _floor;
    std::array<Score, 2> _scores;
    int _bidder;
    bool _twoHouses;
    int _bid = 0;
    int _movesPlayed = 0;
    int _lastEarner = 0;
};

} // namespace server
