#include "server/web/WebServer.h"

#include "server/web/Site.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkers = 3;
constexpr int kNotFound = 404;

} // namespace

struct WebServer::Http {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended{false};
};

WebServer::WebServer(const std::filesystem::path& assetFolder, int port)
    : _http(std::make_unique<Http>()), _port(port) {
    httplib::Server& server = _http->server;
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    // An idle connection would hold a worker, and the shutdown with it.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    server.set_tcp_nodelay(true);
    // In place of the library's default, which lets a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    });
    server.Get(".*", [assetFolder](const httplib::Request& request, httplib::Response& response) {
        if (const auto file = site::fetch(assetFolder, request.path))
            response.set_content(file->content, file->type);
        else
            response.status = kNotFound;
    });

    if (port == 0)
        _port = server.bind_to_any_port(kLoopback);
    if (port == 0 ? _port < 0 : !server.bind_to_port(kLoopback, port))
        throw std::runtime_error(fmt::format("Can't serve the web pages on port {}", port));
    _http->thread = std::thread([http = _http.get()] {
        http->server.listen_after_bind();
        http->ended = true;
    });
}

WebServer::~WebServer() {
    // A stop that comes before the listening has begun is ignored.
    while (!_http->server.is_running() && !_http->ended)
        std::this_thread::yield();
    _http->server.stop();
    _http->thread.join();
}

} // namespace server
