/*
 * Formats debug messages into a bounded stack buffer and hands the text to one process-wide sink,
 * or returns before formatting while none is set.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kLongestLine = 1024;

struct Sink {
    std::function<void(std::string_view)> write;
};

} // namespace

void debugLog(const char* format, ...) {
    const auto& write = immortal<Sink>().write;
    if (!write)
        return;
    std::array<char, kLongestLine> line{};
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 1023 characters and still ends in a zero.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    write(line.data());
}

void setDebugLogSink(std::function<void(std::string_view)> sink) {
    immortal<Sink>().write = std::move(sink);
}

} // namespace engine
