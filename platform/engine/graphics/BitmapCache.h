// Keeps the most recently used of the bitmaps that pictures can make again: decoded files, frames, set text.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <functional>
#include <list>
#include <map>
#include <set>

namespace engine {

class BitmapCache {
public:
    static constexpr std::size_t kBudgetBytes = 32 << 20;

    /// `variant` tells a picture's bitmaps apart.
    BitmapPtr get(std::uint64_t pictureId, std::uint64_t variant, const std::function<Bitmap()>& make);
    /// Counts as a use, so that it is kept longer. False when it isn't cached.
    bool keep(std::uint64_t pictureId, std::uint64_t variant);
    /// Keeps the picture's bitmaps outside the budget, as long as the picture lives: for a screen that is sure to come
    /// back, such as a table, whose pictures the lobby would otherwise push out.
    void pin(std::uint64_t pictureId);
    bool isPinned(std::uint64_t pictureId) const { return _pinned.contains(pictureId); }
    void forget(std::uint64_t pictureId);
    /// Drops every bitmap, pinned ones too.
    void clear();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Entry {
        Key key;
        BitmapPtr bitmap;
    };
    using Index = std::map<Key, std::list<Entry>::iterator>;

    Index::iterator erase(Index::iterator place);
    bool isPinned(const Key& key) const { return isPinned(key.first); }

    /// The most recently used first.
    std::list<Entry> _entries;
    Index _index;
    std::set<std::uint64_t> _pinned;
    /// Of those that aren't pinned.
    std::size_t _bytes = 0;
};

BitmapCache& bitmapCache();

} // namespace engine
