/*
 * Keeps bodies in memory with their expiry, and tracks those on disk in diskRecords, which a
 * records file mirrors. The constructor first prunes that file and then loads it. A caller looks
 * in memory first and on disk second, where a hit is copied to memory for the next time. Storing a
 * body on disk, or finding a disk entry stale or unreadable, writes the records file anew.
 */
#include "sdk/web/DownloadCache.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>

namespace ulmek {
namespace {

using Expiry = DownloadCache::Expiry;

struct Record {
    std::string key;
    Expiry expiry;
};

Expiry now() {
    return static_cast<Expiry>(base::Clock::wallSeconds());
}

bool isFresh(Expiry expiry) {
    // Strict: an entry that expires at 100 is fresh at 99 and stale at 100.
    return expiry > now();
}

/// Skips the lines that are no record.
std::vector<Record> parseRecords(std::string_view text) {
    std::vector<Record> records;
    for (std::string_view line : base::split(text, '\n')) {
        line = base::trim(line);
        // Splits at the last blank, so a key may contain blanks itself: "my page 1700" gives the
        // key "my page" and the expiry 1700.
        const std::size_t blank = line.rfind(' ');
        if (blank == std::string_view::npos)
            continue;
        if (const auto expiry = base::parseNumber<Expiry>(line.substr(blank + 1)))
            records.push_back({std::string(base::trim(line.substr(0, blank))), *expiry});
    }
    return records;
}

std::string recordLine(const std::string& key, Expiry expiry) {
    return fmt::format("{} {}\n", key, expiry);
}

} // namespace

DownloadCache::DownloadCache(const Wording& wording, std::string recordsFileName)
    : CacheFiles(wording.tag, wording.files), _wording(wording), recordsFileName(std::move(recordsFileName)) {
    // Comes before the reading because it works on the records file alone and leaves diskRecords
    // untouched. In the other order the map would still hold the entries whose files were just
    // deleted.
    sanitizeDiskFiles();
    readDiskCacheRecords();
}

bool DownloadCache::mayDownload() const {
    return !inBackground && DeviceHelper::getInstance()->IsNetworkAvailable();
}

Expiry DownloadCache::expiryIn(std::uint32_t seconds) {
    const Expiry start = now();
    // Caps the sum at the largest Expiry instead of letting it wrap round to a time long past.
    // With 100 seconds left to the maximum, a request for 500 adds 100.
    return start + std::min(seconds, std::numeric_limits<Expiry>::max() - start);
}

void DownloadCache::logUnknownRequest(const char* tag, int requestId) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, tag, "Cancel Request Id (%d) not found in running request cache.\n%s",
                                 requestId, "Either request has already been completed, or it was never recieved");
}

std::string DownloadCache::getCompleteFileName(const std::string& url, const std::string& query) const {
    const std::string path = getBaseFilePath() + encodeFilename(createUrl(url, query));
    // Opening the file is the test for its existence. The records aren't consulted, so a file
    // without a record is found too.
    return std::ifstream(path) ? path : std::string();
}

// Leaves the records file alone until something else rewrites it. If a line for this key is loaded
// from there later, the lookup finds no file to read and drops the record.
void DownloadCache::deleteFileWithUrl(const std::string& url, const std::string& query) {
    const std::string key = createUrl(url, query);
    deleteFile(encodeFilename(key));
    memoryCache.erase(key);
    diskRecords.erase(key);
}

bool DownloadCache::isStoredInMemoryCache(const std::string& key, SharedBytes& bytes) const {
    const auto entry = memoryCache.find(key);
    if (entry == memoryCache.end() || !isFresh(entry->second.expiry))
        return false;
    bytes = entry->second.bytes;
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Retrieved %s from memory cache", key.c_str());
    return true;
}

bool DownloadCache::isStoredInDiskCache(const std::string& key, SharedBytes& bytes) {
    const auto record = diskRecords.find(key);
    if (record == diskRecords.end())
        return false;

    const std::string name = encodeFilename(key);
    // A stale entry loses its file and its record. An unreadable one has just the record to lose.
    // Both fall through to the clean-up below, while a hit returns from within the chain.
    if (!isFresh(record->second)) {
        Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, _wording.staleEntry, key.c_str());
        deleteFile(name);
    } else if (SharedBytes content = readFile(name)) {
        bytes = std::move(content);
        Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Retrieved %s from disk cache", key.c_str());
        // The copy in memory takes over the expiry of the record, so being read doesn't prolong an
        // entry's life.
        storeInMemoryCache(key, record->second, bytes);
        return true;
    } else {
        Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, _wording.rogueEntry, key.c_str());
    }
    diskRecords.erase(record);
    // Saved at once, so that the dropped entry doesn't return when the records are next loaded.
    writeDiskCacheRecords();
    return false;
}

void DownloadCache::storeInMemoryCache(const std::string& key, Expiry expiry, const SharedBytes& bytes) {
    // A null entry would later count as a hit and hand the caller nothing.
    if (!bytes)
        return;
    memoryCache.try_emplace(key, MemoryEntry{bytes, expiry});
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Added to memory cache : %s", key.c_str());
}

std::string DownloadCache::storeInDiskCache(const URequest& request, Expiry expiry, const Bytes& bytes) {
    const std::string key = request.getHashedUrl();
    // A cache name, if the request has one, takes the place of the address as the key on disk.
    // Lookups and deletions must then use that name.
    const std::string& diskKey = request.cacheName.empty() ? key : request.cacheName;
    std::string name = encodeFilename(diskKey);
    // The body is written before its record, so a failed write leaves no new record that points to
    // a missing file.
    if (!writeFile(name, bytes))
        return {};
    diskRecords.try_emplace(diskKey, expiry);
    writeDiskCacheRecords();
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Added to disk cache : %s", key.c_str());
    return name;
}

void DownloadCache::sanitizeDiskFiles() const {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "syncdisk called with filePath as %s", recordsPath().c_str());
    const std::optional<std::string> text = base::readFile(recordsPath());
    if (!text) {
        Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, "Error in opening records file for syncing");
        return;
    }

    std::string kept;
    // Goes by the file's own lines, not by diskRecords, which is still empty when the constructor
    // calls this.
    for (const auto& [key, expiry] : parseRecords(*text)) {
        if (expiry >= now()) {
            kept += recordLine(key, expiry);
            continue;
        }
        Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "syncdisk delete file as ttl is expired url is %s %s",
                                     key.c_str(), std::to_string(expiry).c_str());
        deleteFile(encodeFilename(key));
    }
    // Comparing the text also catches lines that were no record and stray blanks, which the
    // rebuilt text lacks. A file that needs no change isn't written again.
    if (kept != *text)
        saveRecords(kept);
}

void DownloadCache::readDiskCacheRecords() {
    const std::optional<std::string> text = base::readFile(recordsPath());
    if (!text) {
        Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, "Error in opening disk cache file");
        return;
    }
    // Doesn't overwrite: of two lines with the same key the first counts, and a key already in the
    // map keeps its expiry.
    for (const auto& [key, expiry] : parseRecords(*text))
        diskRecords.try_emplace(key, expiry);
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Read disk cache records from disk");
}

// Writes out the whole map, since replaceFile swaps complete files and can't append. An empty map
// gives an empty file.
void DownloadCache::writeDiskCacheRecords() const {
    std::string text;
    for (const auto& [key, expiry] : diskRecords)
        text += recordLine(key, expiry);
    saveRecords(text);
}

void DownloadCache::saveRecords(const std::string& text) const {
    // Takes the bare name, as replaceFile adds the folder itself; recordsPath() would put it there
    // twice.
    if (replaceFile(recordsFileName, text))
        Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Flushed disk cache records to disk");
    else
        Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, "Could NOT write file : %s", recordsPath().c_str());
}

} // namespace ulmek
