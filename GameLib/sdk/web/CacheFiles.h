// The cached bodies on disk: files in the writable folder, named by the digest of their key.
#pragma once

#include "sdk/web/URequest.h"

namespace ulmek {

class CacheFiles {
public:
    static std::string getBaseFilePath();
    /// The name, without the folder, of the file that holds `key`.
    static std::string encodeFilename(const std::string& key);

    /// Null when the file can't be read.
    SharedBytes readFile(const std::string& name) const;
    bool writeFile(const std::string& name, const Bytes& bytes) const;
    void deleteFile(const std::string& name) const;

protected:
    /// How the log tells of reading and writing a file. Each is a format that may take the file's path once.
    struct FileWording {
        const char* readFailed;
        const char* read;
        const char* wrote;
    };
    /// The download caches name the file's content a page.
    static constexpr FileWording kPageWording{"Could NOT read WebPage file : %s", "Read WebPage file : %s",
                                              "Wrote WebPage file : %s"};

    CacheFiles(const char* logTag, const FileWording& wording) : logTag(logTag), _fileWording(wording) {}
    ~CacheFiles() = default;

    /// Replaces a file in one step. It doesn't wait for the disk: that would stall a frame, and all this is a cache.
    static bool replaceFile(const std::string& name, std::string_view content);

    const char* const logTag;

private:
    const FileWording _fileWording;
};

} // namespace ulmek
