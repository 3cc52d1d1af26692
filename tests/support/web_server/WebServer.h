// A real web server on loopback, with the ways to go wrong that a download must survive.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// Besides what serve() adds, it has:
///   /hops/N     N redirects, then "arrived"
///   /away?to=U  a redirect to U
///   /truncated  fewer bytes than it announces
///   /held/X     "X" followed by the number of the request, but only after release()
///   /echo       for a POST, its body
class WebServer {
public:
    /// With a PEM file that holds a certificate and its key, it speaks HTTPS.
    explicit WebServer(const std::optional<std::filesystem::path>& identity = std::nullopt);
    ~WebServer();

    std::string url(const std::string& path) const;
    /// Returns the address.
    std::string serve(const std::string& path, const std::string& body);

    /// The targets of the requests so far, with their queries.
    std::vector<std::string> requests() const;
    void waitForRequests(std::size_t count) const;
    void release();

private:
    struct State;
    const std::unique_ptr<State> _state;
};

} // namespace test
