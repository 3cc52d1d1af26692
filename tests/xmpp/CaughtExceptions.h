// Collects what the exception guard logs.
#pragma once

#include "xmpp/ExceptionGuard.h"

#include <vector>

class CaughtExceptions {
public:
    CaughtExceptions() { lines.clear(); }
    ~CaughtExceptions() { talk_base::setExceptionLog(_previous); }

    // Static because the log function captures nothing and can't reach an instance. Two collectors
    // alive at once would share these lines.
    static inline std::vector<std::string> lines;

private:
    talk_base::ExceptionLog _previous =
        talk_base::setExceptionLog([](const char* tag, const std::string& line) { lines.push_back(tag + line); });
};
