#include "log/Log.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "java/Java.h"

#include <fmt/chrono.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace ulmek {
namespace {

constexpr const char* kDefaultTag = "\t";
constexpr std::size_t kMaxLineBytes = 65'535;

char priorityLetter(unsigned level) {
    switch (level) {
    case Log::LOG_WARN:
        return 'W';
    case Log::LOG_INFO:
    case Log::LOG_NOTICE:
        return 'I';
    case Log::LOG_DEBUG:
    case Log::LOG_VERBOSE:
        return 'D';
    default:
        return 'E';
    }
}

/// One call, so that the lines of two threads don't mix.
void writeToPlatformLog(unsigned level, const char* tag, std::string_view line) {
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    std::fprintf(stderr, "%c/%s: %.*s\n", priorityLetter(level), tag ? tag : "", static_cast<int>(line.size()),
                 line.empty() ? "" : line.data());
}

void setFileWriteJNI(bool on) {
    java::callStatic({java::kULog, "setFileWrite", "(Z)V"}, {on});
}

} // namespace

Log* Log::getInstance() {
    static Log& instance = *new Log; // Never destroyed: other statics log while they are.
    return &instance;
}

void Log::Destruct() {
    Log& log = *getInstance();
    log._mask = LOG_ERROR;
    log._writesToFile = false;
    const std::lock_guard lock(log._fileNameMutex);
    log._fileName.clear();
}

void Log::setFileWrite(bool on, const std::string& fileName) {
    std::fputs("Reached setFileWrite in log\n", stderr);
    _writesToFile = on;
    {
        const std::lock_guard lock(_fileNameMutex);
        _fileName = fileName;
    }
    setFileWriteJNI(on);
}

void Log::writeLog(unsigned level, const char* tag, const char* format, ...) {
    if (!(level & getLogMask()))
        return;
    va_list arguments;
    va_start(arguments, format);
    WriteLog(level, tag, format, arguments);
    va_end(arguments);
}

void Log::writeLog(unsigned level, const char* tag, const std::string& text) {
    if (!(level & getLogMask()))
        return;
    if (text == kDefaultTag)
        emit(level, kDefaultTag, tag ? tag : "");
    else
        emit(level, tag, text);
}

void Log::WriteLog(unsigned level, const char* tag, const char* format, va_list arguments) {
    if (!(level & getLogMask()) || !format)
        return;
    if (std::strcmp(format, kDefaultTag) == 0) {
        format = tag ? tag : "";
        tag = kDefaultTag;
    }
    std::array<char, kMaxLineBytes + 1> message;
    if (std::vsnprintf(message.data(), message.size(), format, arguments) >= 0)
        emit(level, tag, message.data());
}

void Log::emit(unsigned level, const char* tag, std::string_view message) {
    message = message.substr(0, kMaxLineBytes);
    writeToPlatformLog(level, tag, message);
    if (level == LOG_VERBOSE || !(_writesToFile || level == LOG_ERROR))
        return;
    std::string line(message);
    if (line.size() < kMaxLineBytes)
        line += '\n';
    writeToFile(line);
}

void Log::writeToFile(std::string_view line) {
    if (base::writablePath().empty()) // The file would land in whatever folder the program was started from.
        return;
    const std::string path = getLogFileName();
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (file)
        file << line;
    else
        writeToPlatformLog(LOG_ERROR, "File Error", fmt::format("Can't Open {} Log File", path));
}

std::string Log::getLogFileName() const {
    const std::lock_guard lock(_fileNameMutex);
    if (!_fileName.empty())
        return base::writablePath() + _fileName;
    const std::string stamp = getTimeStamp();
    return base::writablePath() + stamp.substr(0, stamp.find(' ')) + ".log.txt";
}

std::string Log::getTimeStamp() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(static_cast<std::time_t>(base::Clock::wallSeconds())));
}

} // namespace ulmek
