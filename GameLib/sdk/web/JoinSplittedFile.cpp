/*
 * Joins cached pieces into one cached file. Each piece is read by its key and appended in the
 * order given, and the whole is then written under the digest of the name. The call to done comes
 * before joinWebPages returns, with the full path or with false and an empty one.
 */
#include "sdk/web/JoinSplittedFile.h"

namespace ulmek {

void JoinSplittedFile::joinWebPages(const std::vector<std::string>& pieces, const std::string& name,
                                    const Done& done) const {
    Bytes page;
    for (const std::string& key : pieces) {
        const SharedBytes piece = readFile(encodeFilename(key));
        // Nothing has been written yet, so a missing piece leaves no partial file behind.
        if (!piece)
            return done(false, {});
        page.insert(page.end(), piece->begin(), piece->end());
    }

    const std::string fileName = encodeFilename(name);
    // An empty list counts as a failure and doesn't replace an earlier file with an empty one.
    if (pieces.empty() || !writeFile(fileName, page))
        return done(false, {});
    done(true, getBaseFilePath() + fileName);
}

} // namespace ulmek
