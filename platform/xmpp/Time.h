// The millisecond clock of the network code.
#pragma once

#include "base/Clock.h"

namespace talk_base {

/// Milliseconds since an arbitrary start.
inline std::int64_t Time() {
    return base::Clock::monotonicMillis();
}

} // namespace talk_base
