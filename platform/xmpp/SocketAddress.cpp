#include "xmpp/SocketAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace talk_base {

IPAddress::IPAddress(const std::string& text) {
    for (const int family : {AF_INET, AF_INET6}) {
        if (isNil() && inet_pton(family, text.c_str(), _bytes.data()) == 1)
            _family = family;
    }
}

IPAddress IPAddress::any() {
    return IPAddress("0.0.0.0");
}

std::string IPAddress::Str() const {
    char text[INET6_ADDRSTRLEN];
    return !isNil() && inet_ntop(_family, _bytes.data(), text, sizeof text) ? text : "";
}

socklen_t IPAddress::toSystem(int port, sockaddr_storage& out) const {
    out = {};
    out.ss_family = static_cast<sa_family_t>(_family);
    if (_family == AF_INET6) {
        auto& address = reinterpret_cast<sockaddr_in6&>(out);
        address.sin6_port = htons(static_cast<std::uint16_t>(port));
        std::memcpy(&address.sin6_addr, _bytes.data(), sizeof address.sin6_addr);
        return sizeof address;
    }
    auto& address = reinterpret_cast<sockaddr_in&>(out);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    std::memcpy(&address.sin_addr, _bytes.data(), sizeof address.sin_addr);
    return sizeof address;
}

std::vector<IPAddress> ResolveHostname(const std::string& host, int family) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, &freeaddrinfo);

    std::vector<IPAddress> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text);
    }
    return addresses;
}

SocketAddress::SocketAddress(const std::string& host, int port, bool useCache) : _port(port) {
    SetIP(host, useCache);
}

bool SocketAddress::SetIP(const std::string& host, bool useCache) {
    _hostname = host;
    _ip = {};
    return ResolveIP(true, useCache);
}

bool SocketAddress::ResolveIP(bool force, bool useCache) {
    if (_hostname.empty() || !(force || isUnresolved()) || StringToIP(_hostname, _ip, useCache))
        return true;
    _ip = IPAddress::any();
    return false;
}

bool SocketAddress::StringToIP(const std::string& host, IPAddress& ip, bool useCache) {
    ip = IPAddress(host);
    if (!ip.isNil() || !useCache)
        return !ip.isNil();
    ip = FindCachedHost(host);
    if (!ip.isNil())
        return true;

    const std::vector<IPAddress> addresses = ResolveHostname(host, AF_INET);
    if (!addresses.empty())
        std::fprintf(stderr, "String To IP resolve %s \n", host.c_str());
    for (const IPAddress& address : addresses) {
        ip = address;
        std::fprintf(stderr, "%s resolved to %s\n", host.c_str(), ip.Str().c_str());
        if (!ip.isNil())
            AddCachedHost(host, ip);
    }
    return !ip.isNil();
}

} // namespace talk_base
