// Chance for what only looks random to a player: a picture, a shape, a pause. Never for a secret.
#pragma once

#include <cstdint>

namespace base {

class Random {
public:
    /// From `low` to `high`, both included. Safe from any thread.
    static int between(int low, int high);
    /// Any of 2^64.
    static std::uint64_t bits();

    /// From now on, in the whole process, the numbers follow from `seed` alone: for a test whose run is replayed.
    static void seed(std::uint64_t seed);
};

} // namespace base
