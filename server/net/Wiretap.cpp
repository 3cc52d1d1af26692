#include "server/net/Wiretap.h"

namespace server {
namespace {

template <class Map>
std::optional<typename Map::mapped_type> takeOldest(Map& map, std::string_view kind) {
    const auto oldest = map.lower_bound(kind);
    if (oldest == map.end() || oldest->first != kind)
        return std::nullopt;
    return std::move(map.extract(oldest).mapped());
}

} // namespace

void Wiretap::changeIfArranged(Outgoing& stanza) {
    if (const auto change = takeOldest(changes, stanza.kind))
        (*change)(stanza);
}

void Wiretap::tamperWith(Outgoing& stanza) {
    changeIfArranged(stanza);
    if (filter)
        filter(stanza);
}

void Wiretap::refuseIfArranged(std::string_view kind) {
    if (const auto refusal = takeOldest(refusals, kind))
        throw Refusal(*refusal);
}

} // namespace server
