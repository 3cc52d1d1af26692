// The engine's debug log. Silent until the host gives it somewhere to go.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Takes a printf format.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

/// Set it before other threads run.
void setDebugLogSink(std::function<void(std::string_view line)> sink);

} // namespace engine
