// Downloaded bodies, kept in memory and on disk until they expire. Main thread only.
#pragma once

#include "sdk/web/CacheFiles.h"

namespace ulmek {

/// A records file lists the bodies on disk, one "key expiry" a line.
class DownloadCache : public CacheFiles {
public:
    /// Seconds since 1970.
    using Expiry = std::uint32_t;

    /// What a request for a download returns in place of an id.
    static constexpr int kRefused = -1;
    static constexpr int kServedFromCache = 0;

    /// In the background every request is refused.
    void setInBackground(bool background) { inBackground = background; }
    bool isInBackground() const { return inBackground; }

    static std::string createUrl(const std::string& url, const std::string& query) { return cacheKey(url, query); }
    /// The path of the cached file of an address or a cache name, fresh or not; empty when there is none.
    std::string getCompleteFileName(const std::string& url, const std::string& query = {}) const;
    bool isFileExist(const std::string& name) const { return !getCompleteFileName(name).empty(); }
    void deleteFileWithUrl(const std::string& url, const std::string& query = {});

    bool isStoredInMemoryCache(const std::string& key, SharedBytes& bytes) const;
    /// A hit is copied to memory; a stale or unreadable entry is dropped.
    bool isStoredInDiskCache(const std::string& key, SharedBytes& bytes);
    /// An entry that is already there stays as it is.
    void storeInMemoryCache(const std::string& key, Expiry expiry, const SharedBytes& bytes);
    /// Returns the file's name, or nothing when it can't be written.
    std::string storeInDiskCache(const URequest& request, Expiry expiry, const Bytes& bytes);

    /// Deletes the expired files and takes them off the records file.
    void sanitizeDiskFiles() const;
    void readDiskCacheRecords();
    void writeDiskCacheRecords() const;

protected:
    /// How one cache words its log lines. The entries' lines are formats that take the key.
    struct Wording {
        const char* tag;
        FileWording files;
        const char* rogueEntry;
        const char* staleEntry;
    };

    DownloadCache(const Wording& wording, std::string recordsFileName);
    ~DownloadCache() = default;

    /// Online and in the foreground.
    bool mayDownload() const;
    static Expiry expiryIn(std::uint32_t seconds);
    static void logUnknownRequest(const char* tag, int requestId);

private:
    struct MemoryEntry {
        SharedBytes bytes;
        Expiry expiry;
    };

    std::string recordsPath() const { return getBaseFilePath() + recordsFileName; }
    void saveRecords(const std::string& text) const;

    const Wording _wording;
    const std::string recordsFileName;
    std::map<std::string, MemoryEntry> memoryCache;
    std::map<std::string, Expiry> diskRecords;
    bool inBackground = false;
};

} // namespace ulmek
