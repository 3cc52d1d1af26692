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
    /// `noun` is what the log calls a file's content.
    CacheFiles(const char* logTag, const char* noun) : logTag(logTag), _noun(noun) {}
    ~CacheFiles() = default;

    /// Replaces a file in one step. It doesn't wait for the disk: that would stall a frame, and all this is a cache.
    static bool replaceFile(const std::string& name, std::string_view content);

    const char* const logTag;

private:
    const char* const _noun;
};

} // namespace ulmek
