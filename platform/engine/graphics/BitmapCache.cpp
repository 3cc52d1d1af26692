/*
 * Keeps finished bitmaps within a byte budget, dropping the least recently used first. _entries
 * runs from the latest use to the oldest, and _index holds places in that list, so the two must
 * change together. _bytes counts only pictures that aren't pinned, and pinned ones are never
 * evicted.
 */
#include "engine/graphics/BitmapCache.h"

#include "engine/core/Immortal.h"

#include <algorithm>

namespace engine {

BitmapCache& bitmapCache() {
    return immortal<BitmapCache>();
}

BitmapPtr BitmapCache::get(std::uint64_t pictureId, std::uint64_t variant, const std::function<Bitmap()>& make) {
    const Key key(pictureId, variant);
    if (const auto found = _index.find(key); found != _index.end()) {
        // Splicing moves the entry without invalidating the place that _index holds.
        _entries.splice(_entries.begin(), _entries, found->second);
        return _entries.front().bitmap;
    }
    const auto bitmap = std::make_shared<const Bitmap>(make());
    if (!isPinned(key))
        _bytes += bitmap->byteCount();
    // The latest stays however large it is: it is the sheet that this frame was cut from, and the next will be.
    while (_bytes > kBudgetBytes && _entries.size() > 1) {
        // Searches from the oldest and stops short of the front entry; getting there means that
        // nothing may go.
        const auto oldest = std::find_if(_entries.rbegin(), std::prev(_entries.rend()),
                                         [this](const Entry& entry) { return !isPinned(entry.key); });
        if (oldest == std::prev(_entries.rend()))
            break;
        erase(_index.find(oldest->key));
    }
    _entries.push_front({key, bitmap});
    _index[key] = _entries.begin();
    return bitmap;
}

bool BitmapCache::keep(std::uint64_t pictureId, std::uint64_t variant) {
    const auto found = _index.find({pictureId, variant});
    if (found == _index.end())
        return false;
    _entries.splice(_entries.begin(), _entries, found->second);
    return true;
}

void BitmapCache::pin(std::uint64_t pictureId) {
    if (!_pinned.insert(pictureId).second)
        return;
    // Variant 0 sorts first, so this starts at the picture's first entry. Its bytes leave the
    // budget just once, as a second pin returns above.
    for (auto place = _index.lower_bound({pictureId, 0}); place != _index.end() && place->first.first == pictureId;
         ++place)
        _bytes -= place->second->bitmap->byteCount();
}

void BitmapCache::forget(std::uint64_t pictureId) {
    for (auto place = _index.lower_bound({pictureId, 0}); place != _index.end() && place->first.first == pictureId;)
        place = erase(place);
    // Unpinned last: erase() would otherwise subtract bytes that pin() had already taken off.
    _pinned.erase(pictureId);
}

// Pins survive this, so a pinned picture that is made again still stays out of the budget.
void BitmapCache::clear() {
    _entries.clear();
    _index.clear();
    _bytes = 0;
}

BitmapCache::Index::iterator BitmapCache::erase(Index::iterator place) {
    if (!isPinned(place->first))
        _bytes -= place->second->bitmap->byteCount();
    _entries.erase(place->second);
    return _index.erase(place);
}

} // namespace engine
