#include "base/Random.h"

#include <mutex>
#include <random>

namespace base {
namespace {

struct Source {
    std::mutex mutex;
    // The system's device, not the processor's own instruction that the library prefers where there is one.
    std::mt19937_64 bits{std::random_device("/dev/urandom")()};
};

Source& source() {
    static auto* instance = new Source; // Never destroyed: a thread may draw while the process ends.
    return *instance;
}

} // namespace

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    // Not a library distribution, whose numbers differ from one standard library to the next.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % span));
}

std::uint64_t Random::bits() {
    const std::lock_guard lock(source().mutex);
    return source().bits();
}

void Random::seed(std::uint64_t seed) {
    const std::lock_guard lock(source().mutex);
    source().bits.seed(seed);
}

} // namespace base
