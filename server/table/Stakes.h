// The table levels, and what a game at each can cost.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace server {

struct Stake {
    /// A greater lead costs no more.
    static constexpr int kMaxPoints = 200;

    int level;
    int chipsPerPoint;
    int boot;

    std::int64_t potOf(int seats) const { return std::int64_t{boot} * seats; }
    /// What each loser pays.
    std::int64_t costOf(int lead) const { return boot + std::int64_t{chipsPerPoint} * std::min(lead, kMaxPoints); }
    std::int64_t worstLoss() const { return costOf(kMaxPoints); }
    /// The client warns whoever leaves of a buy-in for each opponent and a hundred points: that must be the worst loss.
    std::int64_t buyIn(int opponents) const { return (worstLoss() - std::int64_t{100} * chipsPerPoint) / opponents; }
};

/// Public tables play at the first.
inline constexpr std::array kStakes{
    Stake{1, 10, 250},    Stake{2, 20, 500},     Stake{3, 50, 1'000},     Stake{4, 100, 2'500},
    Stake{5, 250, 5'000}, Stake{6, 500, 10'000}, Stake{7, 1'000, 25'000},
};

} // namespace server
