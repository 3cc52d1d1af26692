// A team's score in each round of a game.
#pragma once

#include <map>
#include <string>

struct RoundScore {
    bool operator==(const RoundScore&) const = default;

    std::string points;
    std::string zirncount;
};

/// By round number.
using RoundScores = std::map<int, RoundScore>;
