// The one logger: levels, a mask, the platform's log and a dated file for errors.
#pragma once

#include <atomic>
#include <cstdarg>
#include <mutex>
#include <string>
#include <string_view>

// syslog.h has macros with the names of three levels. Including it here keeps a later include from restoring them.
#include <syslog.h>
#undef LOG_DEBUG
#undef LOG_INFO
#undef LOG_NOTICE

namespace ulmek {

/// Safe from any thread.
class Log {
public:
    enum LOGLEVEL : unsigned {
        LOG_ERROR = 1,
        LOG_WARN = 2,
        LOG_DEBUG = 4,
        LOG_INFO = 8,
        LOG_NOTICE = 16,
        LOG_VERBOSE = 32,
    };
    static constexpr unsigned kAllLevels = 63;

    static Log* getInstance();
    /// Back to the start values. The object stays, since another thread may be writing through it.
    static void Destruct();

    unsigned getLogMask() const { return _mask.load(std::memory_order_relaxed); }
    void setLogMask(unsigned mask) { _mask = mask; }

    /// Sends every level but verbose to the file too. An empty name means a file named after the date.
    void setFileWrite(bool on, const std::string& fileName);

    /// The format "\t" logs the tag as the message. Never pass outside text as the format.
    [[gnu::format(printf, 4, 5)]] void writeLog(unsigned level, const char* tag, const char* format, ...);
    /// Writes the text as it is.
    void writeLog(unsigned level, const char* tag, const std::string& text);
    [[gnu::format(printf, 4, 0)]] void WriteLog(unsigned level, const char* tag, const char* format, va_list arguments);

    void writeToFile(std::string_view line);
    /// The full path.
    std::string getLogFileName() const;
    /// The local time, as in "2024-05-31 18:04:59".
    static std::string getTimeStamp();

private:
    Log() = default;
    void emit(unsigned level, const char* tag, std::string_view message);

    std::atomic<unsigned> _mask = LOG_ERROR;
    std::atomic<bool> _writesToFile = false;
    mutable std::mutex _fileNameMutex;
    std::string _fileName;
};

} // namespace ulmek
