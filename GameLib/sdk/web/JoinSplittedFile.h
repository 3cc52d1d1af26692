// Joins the cached pieces of a page into one cached file.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/web/CacheFiles.h"

namespace ulmek {

class JoinSplittedFile : public CacheFiles, public Singleton<JoinSplittedFile> {
public:
    using Done = std::function<void(bool success, const std::string& path)>;

    // Its read line names no path.
    JoinSplittedFile()
        : CacheFiles("JoinSplittedFile", {kPageWording.readFailed, "Read WebPage file : ", kPageWording.wrote}) {}

    /// `pieces` and `name` are cache keys. `done` runs before this returns.
    void joinWebPages(const std::vector<std::string>& pieces, const std::string& name, const Done& done) const;
};

} // namespace ulmek
