// The DNS cache: every address learnt for a host name, to be tried in turn.
#include "xmpp/SocketAddress.h"

#include <algorithm>
#include <cstdlib>

namespace talk_base {
namespace {

int randomBelow(std::size_t count) {
    return count == 0 ? 0 : static_cast<int>(static_cast<std::size_t>(lrand48()) % count);
}

} // namespace

std::mutex SocketAddress::_cacheMutex;
// Never destroyed: a singleton's network thread may outlive the statics.
std::vector<DNSCache>& SocketAddress::dnscache_ = *new std::vector<DNSCache>;

IPAddress SocketAddress::FindCachedHost(const std::string& host) {
    const std::lock_guard lock(_cacheMutex);
    const auto entry = std::ranges::find(dnscache_, host, &DNSCache::host);
    return entry == dnscache_.end() ? IPAddress() : entry->ip;
}

bool SocketAddress::FindCachedHost(const std::string& host, const IPAddress& ip) {
    const std::lock_guard lock(_cacheMutex);
    return std::ranges::find(dnscache_, DNSCache{host, ip}) != dnscache_.end();
}

void SocketAddress::AddCachedHost(const std::string& host, const IPAddress& ip) {
    DNSCache entry{host, ip};
    const std::lock_guard lock(_cacheMutex);
    if (std::ranges::find(dnscache_, entry) != dnscache_.end())
        return;
    const int place = randomBelow(dnscache_.size());
    dnscache_.insert(place == 0 ? dnscache_.end() : dnscache_.begin() + place, std::move(entry));
}

void SocketAddress::RemoveCachedHost(const DNSCache& entry) {
    const std::lock_guard lock(_cacheMutex);
    std::erase(dnscache_, entry);
}

std::optional<DNSCache> SocketAddress::next(const std::string& host) {
    const std::lock_guard lock(_cacheMutex);
    const auto entry = std::ranges::find(dnscache_, host, &DNSCache::host);
    if (entry == dnscache_.end())
        return std::nullopt;
    std::rotate(entry, entry + 1, dnscache_.end());
    return dnscache_.back();
}

void SocketAddress::clearCache() {
    const std::lock_guard lock(_cacheMutex);
    dnscache_.clear();
}

int SocketAddress::CacheSize() {
    const std::lock_guard lock(_cacheMutex);
    return static_cast<int>(dnscache_.size());
}

int SocketAddress::getRandomIndex() {
    const std::lock_guard lock(_cacheMutex);
    return randomBelow(dnscache_.size());
}

} // namespace talk_base
