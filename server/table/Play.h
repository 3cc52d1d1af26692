// Cards, floor piles and moves, as the server keeps them.
#pragma once

#include <set>
#include <vector>

namespace server {

/// A card is its base value, as on the wire: clubs 1-13, diamonds 14-26, hearts 27-39, spades 40-52.
using Cards = std::vector<int>;

constexpr int kCardsPerSuit = 13;
constexpr int kCardsPerDeck = 52;
constexpr int kLowestHouse = 9;
constexpr int kHighestHouse = 13;

/// 1 (ace) to 13 (king).
constexpr int valueOf(int card) {
    return (card - 1) % kCardsPerSuit + 1;
}

/// Seats count from 1 in the order of play, so that partners are two apart. Teams are 1 and 2.
constexpr int teamOf(int seat) {
    return (seat - 1) % 2 + 1;
}

enum class PileState { Loose, Breakable, Cemented };

struct Pile {
    Cards cards;
    int value = 0;
    PileState state = PileState::Loose;
    /// The seats that own the house, at most one of each team.
    std::set<int> owners;

    bool isHouse() const { return state != PileState::Loose; }
};

/// Puts `card` from the hand, or else the pile `house`, onto the pile `toHouse`. A card without `toHouse` is thrown.
/// Piles are named by the cards that they hold just before the step.
struct Step {
    int card = 0;
    Cards house;
    Cards toHouse;

    bool operator==(const Step&) const = default;
};

struct Play {
    std::vector<Step> steps;
    /// The pile that the last step lands on is captured.
    bool earned = false;
    /// Otherwise, what that pile (or the thrown card) becomes. The server works these out itself.
    int houseValue = 0;
    PileState houseState = PileState::Loose;
};

} // namespace server
