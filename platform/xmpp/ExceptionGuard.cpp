#include "xmpp/ExceptionGuard.h"

#include <atomic>
#include <cstdio>
#include <exception>

namespace talk_base {
namespace {

constexpr const char* kTag = "Thread::ProcessMessages";

std::atomic<ExceptionLog> exceptionLog = nullptr;

std::string describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return std::string(" Known Exception caught : ") + error.what();
    } catch (...) {
        return " Unknown Exception caught";
    }
}

} // namespace

ExceptionLog setExceptionLog(ExceptionLog log) {
    return exceptionLog.exchange(log);
}

void logCurrentException() {
    const std::string line = describeCurrentException();
    if (const ExceptionLog log = exceptionLog)
        log(kTag, line);
    else
        std::fprintf(stderr, "%s:%s\n", kTag, line.c_str());
}

} // namespace talk_base
