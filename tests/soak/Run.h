// What the seeded runs share: the seed, the length, the dice and the trace.
//
// VEXLO_SEED picks the seed, VEXLO_SOAK=long the long form, and VEXLO_TRACE=1 prints every step as it is taken.
#pragma once

#include "game/Game.h"

#include <random>

namespace soak {

/// Rolls the same for a seed with any standard library, which the library's distributions don't.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _bits(seed) {}

    /// From 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(_bits() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    float between(float low, float high);
    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937_64 _bits;
};

/// Prints how to replay the run at once, since a crash leaves no chance to.
std::uint64_t announceSeed();
int runLength(int shortForm, int longForm);
void trace(std::string_view step);

/// Any four seeds in a row cover new and returning players, as guests and on the social network. The screen varies too.
test::GameOptions optionsFor(std::uint64_t seed);
bool startsSocially(std::uint64_t seed);

/// How often each thing happened, for the figures that a run prints at its end.
using Tally = std::map<std::string, int>;
void report(std::string_view title, const Tally& tally);

} // namespace soak
