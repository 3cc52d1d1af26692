// The web site on loopback: players' pictures, help pages and the two analytics files.
#pragma once

#include <filesystem>
#include <memory>

namespace server {

/// Serves on threads of its own, and shares nothing with the game.
class WebServer {
public:
    /// Port 0 takes a free one. Throws std::runtime_error.
    WebServer(const std::filesystem::path& assetFolder, int port);
    ~WebServer();

    int port() const { return _port; }

private:
    struct Http;

    std::unique_ptr<Http> _http;
    int _port;
};

} // namespace server
