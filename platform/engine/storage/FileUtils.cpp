/*
 * Turns names into full paths by trying the asset root first, then each search path in the order
 * added, until a regular file is found. One mutex guards the root and the list, and the getters
 * return copies. It isn't recursive, so a method must not hold it when it calls
 * fullPathForFilename().
 */
#include "engine/storage/FileUtils.h"

#include "base/Files.h"

#include <algorithm>

namespace engine {
namespace {

// With no root set, a relative name stays relative and isn't found, whatever the working directory
// holds. The error code keeps a failing check from throwing.
bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return path.is_absolute() && std::filesystem::is_regular_file(path, error);
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static auto* instance = new FileUtils; // Never destroyed: other threads may search while the process ends.
    return instance;
}

void FileUtils::setAssetRoot(const std::filesystem::path& folder) {
    const std::lock_guard lock(_mutex);
    // Made absolute now, so a later change of working directory doesn't move the root.
    _root = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::filesystem::path FileUtils::getAssetRoot() const {
    const std::lock_guard lock(_mutex);
    return _root;
}

void FileUtils::addSearchPath(std::string_view folder) {
    const std::lock_guard lock(_mutex);
    if (std::ranges::find(_searchPaths, folder) == _searchPaths.end())
        _searchPaths.emplace_back(folder);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    const std::lock_guard lock(_mutex);
    return _searchPaths;
}

void FileUtils::clearSearchPaths() {
    const std::lock_guard lock(_mutex);
    _searchPaths.clear();
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty())
        return {};
    const std::lock_guard lock(_mutex);
    // The / operator drops its left side when the right one is absolute: an absolute name is
    // checked as it is, and an absolute search path ignores the root.
    if (const auto path = _root / name; isFile(path))
        return path;
    for (const std::string& folder : _searchPaths)
        if (const auto path = _root / folder / name; isFile(path))
            return path;
    return {};
}

bool FileUtils::isFileExist(std::string_view name) const {
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    return base::readFile(fullPathForFilename(name)).value_or("");
}

std::string FileUtils::getWritablePath() const {
    return base::writablePath();
}

} // namespace engine
