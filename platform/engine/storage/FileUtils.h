// Finds assets by name along the search paths.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Safe from any thread.
class FileUtils {
public:
    static FileUtils* getInstance();

    /// The folder that is searched first, and that relative search paths lie in. The host sets it.
    void setAssetRoot(const std::filesystem::path& folder);
    std::filesystem::path getAssetRoot() const;

    /// Adds a folder at the end of the list, unless it is there already.
    void addSearchPath(std::string_view folder);
    std::vector<std::string> getSearchPaths() const;
    void clearSearchPaths();

    /// The first file of that name, or an empty text. An absolute name is only checked.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;
    /// The file's bytes; empty when it is missing.
    std::string getStringFromFile(std::string_view name) const;

    /// Ends in "/".
    std::string getWritablePath() const;

private:
    FileUtils() = default;

    mutable std::mutex _mutex;
    std::filesystem::path _root;
    std::vector<std::string> _searchPaths;
};

} // namespace engine
