/*
 * Reads, writes and deletes cache files in the writable folder and logs how each went.
 * encodeFilename turns a key into a file name, and the other methods take such names and put the
 * folder in front. Writing goes through replaceFile, which fills a draft and renames it over the
 * target, so a failed write leaves the earlier file in place.
 */
#include "sdk/web/CacheFiles.h"

#include "base/Files.h"
#include "log/Log.h"
#include "sdk/util/Md5.h"

#include <cstdio>
#include <fstream>

namespace ulmek {
namespace {

constexpr char kExtension[] = ".uimg";
// Every write shares this one draft, so two writes must not overlap. It lies in the same folder as
// the targets, which lets a plain rename move it.
constexpr char kDraftName[] = "temp";

} // namespace

std::string CacheFiles::getBaseFilePath() {
    return base::writablePath();
}

std::string CacheFiles::encodeFilename(const std::string& key) {
    // The digest gives a name of fixed length without slashes or other characters that a path
    // can't take, whatever the key contains.
    return md5(key) + kExtension;
}

SharedBytes CacheFiles::readFile(const std::string& name) const {
    const std::string path = getBaseFilePath() + name;
    const std::optional<std::string> content = base::readFile(path);
    if (!content) {
        Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, _fileWording.readFailed, path.c_str());
        return nullptr;
    }
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, _fileWording.read, path.c_str());
    return toBytes(*content);
}

bool CacheFiles::writeFile(const std::string& name, const Bytes& bytes) const {
    const std::string path = getBaseFilePath() + name;
    if (!replaceFile(name, asText(bytes))) {
        Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, "Could NOT write file : %s", path.c_str());
        return false;
    }
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, _fileWording.wrote, path.c_str());
    return true;
}

void CacheFiles::deleteFile(const std::string& name) const {
    const std::string path = getBaseFilePath() + name;
    if (std::remove(path.c_str()) == 0)
        Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag, "Removed file : %s", path.c_str());
    else
        Log::getInstance()->writeLog(Log::LOG_ERROR, logTag, "Error removing file : %s", path.c_str());
}

bool CacheFiles::replaceFile(const std::string& name, std::string_view content) {
    const std::string draftPath = getBaseFilePath() + kDraftName;
    std::ofstream draft(draftPath, std::ios::binary);
    draft << content;
    // Closing flushes what is still buffered, so a late write error shows in the stream's state
    // before the rename is tried.
    draft.close();
    if (draft && std::rename(draftPath.c_str(), (getBaseFilePath() + name).c_str()) == 0)
        return true;
    std::remove(draftPath.c_str());
    return false;
}

} // namespace ulmek
