// What actions and ticks agree on about time.
#pragma once

#include <limits>

namespace engine {

inline constexpr float kNever = std::numeric_limits<float>::infinity();

/// Seconds by which something may be early, so that rounding never costs it a whole frame.
inline constexpr double kTimeTolerance = 1e-4;

} // namespace engine
