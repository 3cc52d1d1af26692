// Keeps an exception from one message, stanza or task from harming the next.
#pragma once

#include <string>

namespace talk_base {

using ExceptionLog = void (*)(const char* tag, const std::string& line);

/// Where caught exceptions are reported; null means standard error. Returns the previous one.
ExceptionLog setExceptionLog(ExceptionLog log);

/// Only within a catch block.
void logCurrentException();

/// Runs `work`, and logs what it throws. Returns whether it ran to its end.
template <class Work>
bool runGuarded(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        logCurrentException();
        return false;
    }
}

} // namespace talk_base
