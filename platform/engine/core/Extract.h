// Takes entries out of a list whose entries own callbacks.
#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Returns the matching entries instead of destroying them: a callback's captures may, in dying, change the list.
template <class Entry, class Predicate>
std::vector<std::shared_ptr<Entry>> extractIf(std::vector<std::shared_ptr<Entry>>& entries, const Predicate& matches) {
    std::vector<std::shared_ptr<Entry>> extracted;
    for (auto& entry : entries)
        if (matches(*entry))
            extracted.push_back(std::move(entry));
    if (!extracted.empty())
        std::erase(entries, nullptr);
    return extracted;
}

} // namespace engine
