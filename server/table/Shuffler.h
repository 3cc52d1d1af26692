// The server's one source of chance, which a seed decides and a test can rig.
#pragma once

#include "server/table/Play.h"

#include <deque>
#include <optional>
#include <random>

namespace server {

class Shuffler {
public:
    explicit Shuffler(std::uint64_t seed) : _random(seed) {}

    /// Both ends included.
    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(_random); }
    /// Top card first.
    Cards shuffledDeck();
    int firstBidder(int seatCount);

    /// Throws std::invalid_argument unless these are different cards.
    void stack(Cards top);
    void chooseBidder(int seat) { _nextBidder = seat; }

private:
    std::mt19937_64 _random;
    std::deque<Cards> _stacked;
    std::optional<int> _nextBidder;
};

} // namespace server
