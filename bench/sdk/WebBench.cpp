// How long quitting takes while a server keeps a download waiting.
#include "base/MainQueue.h"
#include "sdk/web/HttpThread.h"
#include "sdk/web/UHttpClient.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <netinet/in.h>
#include <unistd.h>

namespace {

/// Takes a request and never answers it.
class SilentServer {
public:
    // The port is left at zero, so the system picks a free one. `getsockname` then writes it into
    // `_address`, where `url()` finds it.
    SilentServer() {
        _address.sin_family = AF_INET;
        _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        if (bind(_listener, address, size) != 0 || listen(_listener, 1) != 0 ||
            getsockname(_listener, address, &size) != 0)
            throw std::runtime_error("Can't listen on loopback");
    }
    ~SilentServer() {
        close(_connection);
        close(_listener);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(_address.sin_port)); }

    // Blocks until a client has connected and the first byte of its request is in. The connection
    // then stays open, unanswered, until the destructor.
    void waitForRequest() {
        _connection = accept(_listener, nullptr, nullptr);
        char first = 0;
        recv(_connection, &first, 1, 0);
    }

private:
    const int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _connection = -1;
    sockaddr_in _address{};
};

void QuitDuringAStalledTransfer(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> worst{};
    for (auto _ : state) {
        // Has to outlive the stop below: closing the connection earlier would end the transfer by
        // itself.
        SilentServer server;
        // From the second iteration on, this follows a stop, so the loop relies on `send` working
        // again after `stopHttpThread`.
        ulmek::UHttpClient::getInstance()->send({server.url(), nullptr});
        server.waitForRequest();

        const Clock::time_point start = Clock::now();
        ulmek::stopHttpThread();
        const std::chrono::duration<double> took = Clock::now() - start;
        // In seconds, as manual timing expects from each iteration.
        state.SetIterationTime(took.count());
        worst = std::max(worst, took);
        // Runs after the time is taken, so the queue's work isn't charged to quitting.
        base::MainQueue::drain();
    }
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}
BENCHMARK(QuitDuringAStalledTransfer)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
