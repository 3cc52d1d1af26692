// Keeps the most recently used of the bitmaps that pictures can make again: decoded files, frames, set text.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <functional>
#include <list>
#include <map>

namespace engine {

class BitmapCache {
public:
    /// Room for the lobby's pictures and a table's at once, so that neither is decoded again on the way back.
    static constexpr std::size_t kBudgetBytes = 64 << 20;

    /// `variant` tells a picture's bitmaps apart.
    BitmapPtr get(std::uint64_t pictureId, std::uint64_t variant, const std::function<Bitmap()>& make);
    /// Counts as a use, so that it is kept longer. False when it isn't cached.
    bool keep(std::uint64_t pictureId, std::uint64_t variant);
    void forget(std::uint64_t pictureId);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Entry {
        Key key;
        BitmapPtr bitmap;
    };
    using Index = std::map<Key, std::list<Entry>::iterator>;

    Index::iterator erase(Index::iterator place);

    /// The most recently used first.
    std::list<Entry> _entries;
    Index _index;
    std::size_t _bytes = 0;
};

BitmapCache& bitmapCache();

} // namespace engine
