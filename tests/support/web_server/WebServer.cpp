/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers by path, either from the files a
 * test has added or with a built-in behaviour. Workers and the test share the state under one
 * mutex, and a condition variable announces new requests and the release of held ones. The
 * constructor returns only after the server has answered warm-up requests of its own, which are
 * then struck from the record. The destructor releases held requests before it stops the server.
 */
#include "web_server/WebServer.h"

#include <httplib.h>

#include <csignal>

namespace test {

using httplib::Request;
using httplib::Response;

namespace {

/// Lets the server's workers take their requests only one at a time until `warm`. The library builds some of its
/// tables on the first request that needs them; it is built without ThreadSanitizer, which therefore cannot see that
/// the workers that come later read them safely. Once the first requests have run alone, it sees it.
struct Gate {
    std::mutex mutex;
    // Guarded by the mutex, and never set back to false.
    bool warm = false;
};

// Wraps the library's thread pool so that each task passes the gate when it starts. While the gate
// is cold, the task keeps the lock until it has finished, so the tasks run one after another; once
// it is warm, the lock is dropped first and they run side by side.
class Workers : public httplib::TaskQueue {
public:
    explicit Workers(Gate& gate) : _gate(gate) {}

    void enqueue(std::function<void()> task) override {
        _pool.enqueue([&gate = _gate, task = std::move(task)] {
            std::unique_lock lock(gate.mutex);
            if (gate.warm)
                lock.unlock();
            task();
        });
    }
    void shutdown() override { _pool.shutdown(); }

private:
    Gate& _gate;
    httplib::ThreadPool _pool{CPPHTTPLIB_THREAD_POOL_COUNT};
};

} // namespace

struct WebServer::State {
    void answer(const Request& request, Response& response) {
        // Held for the whole answer, since the files, the list of requests and the release flag
        // are all shared with the test's thread.
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        const std::size_t number = requests.size();
        changed.notify_all();

        const std::string& path = request.path;
        // The part after the last slash, such as "3" in "/hops/3".
        const std::string last = path.substr(path.rfind('/') + 1);
        if (path == "/hops/0") {
            response.set_content("arrived", "text/plain");
        } else if (path.starts_with("/hops/")) {
            // Each hop counts down by one, so "/hops/2" leads to "/hops/1" and then to "/hops/0",
            // which ends the chain.
            response.set_redirect("/hops/" + std::to_string(std::stoi(last) - 1));
        } else if (path == "/away") {
            response.set_redirect(request.get_param_value("to"));
        } else if (path == "/truncated") {
            // Announces 100 bytes, writes 5 and then reports failure, so the body ends early.
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("short", 5);
                return false;
            });
        } else if (path.starts_with("/held/")) {
            // Waiting gives up the mutex, so other requests are still recorded and answered. The
            // number was taken before the wait and therefore shows the order of arrival: if the
            // third request is for "/held/a", its body is "a3".
            changed.wait(lock, [this] { return released; });
            response.set_content(last + std::to_string(number), "text/plain");
        } else if (path == "/echo") {
            response.set_content(request.method + " " + request.body, "text/plain");
        } else if (files.contains(path)) {
            response.set_content(files[path], "image/png");
        } else {
            response.status = 404;
        }
    }

    // Declared before the server so that it is destroyed after it, because the workers hold
    // references to it.
    Gate gate;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::string> files;
    std::vector<std::string> requests;
    bool released = false;
};

WebServer::WebServer(const std::optional<std::filesystem::path>& identity) : _state(std::make_unique<State>()) {
    std::signal(SIGPIPE, SIG_IGN); // Clients hang up on it.
    // Refers to the member, so the thread below can go on using it after the constructor has
    // returned.
    auto& server = _state->server;
    server = identity ? std::make_unique<httplib::SSLServer>(identity->c_str(), identity->c_str())
                      : std::make_unique<httplib::Server>();
    const auto answer = [this](const Request& request, Response& response) { _state->answer(request, response); };
    server->Get(".*", answer).Post(".*", answer);
    // With one request to a connection, no worker is kept waiting for a second.
    server->set_keep_alive_max_count(1);
    server->new_task_queue = [&gate = _state->gate] { return new Workers(gate); };

    const int port = server->bind_to_any_port("127.0.0.1");
    _state->address = (identity ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port);
    _state->thread = std::thread([&server] { server->listen_after_bind(); });
    while (!server->is_running())
        std::this_thread::yield();

    // The kinds of request the tests make, asked before anyone else can ask.
    httplib::Client client(_state->address);
    client.enable_server_certificate_verification(false);
    client.Get("/warm?up=1");
    client.Post("/warm", "up", "text/plain");
    {
        // Forgets the warm-up, so the test's first request is number 1.
        const std::lock_guard lock(_state->mutex);
        _state->requests.clear();
    }
    // A worker holds this mutex until its warm-up task is over, so the gate cannot open in the
    // middle of one. Later workers lock it too and thereby see all that was done before.
    const std::lock_guard lock(_state->gate.mutex);
    _state->gate.warm = true;
}

WebServer::~WebServer() {
    // A held request would otherwise wait for ever and keep the server from finishing.
    release();
    _state->server->stop();
    _state->thread.join();
}

std::string WebServer::url(const std::string& path) const {
    return _state->address + path;
}

std::string WebServer::serve(const std::string& path, const std::string& body) {
    const std::lock_guard lock(_state->mutex);
    // Serving a path again replaces its body.
    _state->files[path] = body;
    return url(path);
}

std::vector<std::string> WebServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void WebServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(_state->mutex);
    // Counts all requests so far, including those answered with 404, and has no time limit.
    _state->changed.wait(lock, [&] { return _state->requests.size() >= count; });
}

void WebServer::release() {
    const std::lock_guard lock(_state->mutex);
    // Stays set, so later held requests are answered at once.
    _state->released = true;
    _state->changed.notify_all();
}

} // namespace test
