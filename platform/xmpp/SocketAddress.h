// Host names, IP addresses, and the process-wide cache that links the two.
#pragma once

#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace talk_base {

/// IPv4, IPv6 or nil.
class IPAddress {
public:
    IPAddress() = default;
    /// Nil unless the text is a numeric address.
    explicit IPAddress(const std::string& text);
    /// 0.0.0.0
    static IPAddress any();

    int family() const { return _family; }
    bool isNil() const { return _family == AF_UNSPEC; }
    /// Nil, or all zeros: nowhere to connect to.
    bool isUnspecified() const { return _bytes == decltype(_bytes){}; }
    /// Empty for nil.
    std::string Str() const;
    /// Fills in the system's form of this address and a port, and returns its length.
    socklen_t toSystem(int port, sockaddr_storage& out) const;

    bool operator==(const IPAddress&) const = default;

private:
    int _family = AF_UNSPEC;
    std::array<std::uint8_t, 16> _bytes{};
};

/// Asks the system's resolver, and blocks for as long as that takes.
std::vector<IPAddress> ResolveHostname(const std::string& host, int family);

/// One entry of the cache.
struct DNSCache {
    std::string host;
    IPAddress ip;

    bool operator==(const DNSCache&) const = default;
};

/// The host name stays when the address is resolved or set, because the server's certificate is checked against it.
class SocketAddress {
public:
    SocketAddress() = default;
    /// Without `useCache` nothing is looked up: only a numeric host is resolved.
    SocketAddress(const std::string& host, int port, bool useCache = false);

    const std::string& hostname() const { return _hostname; }
    const IPAddress& ip() const { return _ip; }
    int port() const { return _port; }
    /// The host name, or else the numeric address.
    std::string hostText() const { return _hostname.empty() ? _ip.Str() : _hostname; }
    bool isUnresolved() const { return !_hostname.empty() && _ip.isUnspecified(); }

    bool SetIP(const std::string& host, bool useCache);
    void SetIP(const IPAddress& ip) { _ip = ip; }
    /// Resolves the host name if `force` is set or it is unresolved. A failure leaves 0.0.0.0 and returns false.
    bool ResolveIP(bool force, bool useCache);
    /// With `useCache`, a name is taken from the cache, or else looked up and all its addresses are cached.
    static bool StringToIP(const std::string& host, IPAddress& ip, bool useCache);

    // The cache. Safe from any thread. A host's first entry is the one to use next.
    static IPAddress FindCachedHost(const std::string& host);
    static bool FindCachedHost(const std::string& host, const IPAddress& ip);
    /// At a random place but the first, so that clients spread over the servers.
    static void AddCachedHost(const std::string& host, const IPAddress& ip);
    static void RemoveCachedHost(const DNSCache& entry);
    /// Moves the host's first entry to the end. Returns a copy, since another thread may clear the cache.
    static std::optional<DNSCache> next(const std::string& host);
    static void clearCache();
    static int CacheSize();
    static int getRandomIndex();

private:
    static std::mutex _cacheMutex;
    static std::vector<DNSCache>& dnscache_;

    std::string _hostname;
    IPAddress _ip;
    int _port = 0;
};

} // namespace talk_base
