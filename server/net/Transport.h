// The listening sockets and their connections, with and without TLS: bytes in, bytes out.
#pragma once

#include "server/Scheduler.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace server {

using ConnectionId = std::uint64_t;

/// For one thread, but for post().
class Transport {
public:
    /// How long accepting rests after it failed, for want of file descriptors say.
    static constexpr std::chrono::milliseconds kAcceptPause{500};

    /// Called only from inside poll() and wait(), never from send(), close() or cut().
    class Receiver {
    public:
        virtual void onBytes(ConnectionId connection, std::string_view bytes) = 0;
        /// The peer has gone. Not called after close() or cut().
        virtual void onClosed(ConnectionId connection) = 0;

    protected:
        ~Receiver() = default;
    };

    /// Port 0 takes a free one. Throws std::runtime_error. The scheduler times the pauses after a failed accept.
    Transport(Receiver& receiver, Scheduler& scheduler, const std::filesystem::path& identity, int tlsPort,
              int plainPort);
    ~Transport();

    int tlsPort() const;
    int plainPort() const;

    void send(ConnectionId connection, std::string_view bytes);
    /// After everything has been sent.
    void close(ConnectionId connection);
    /// At once.
    void cut(ConnectionId connection);

    /// While one lives, what is sent waits; at its end each connection writes all of it in one go. A reader on another
    /// thread then never sees part of what one round of events had to say, however the threads are timed.
    class Batch {
    public:
        explicit Batch(Transport& transport);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Transport& _transport;
    };

    /// Handles what is ready, and returns whether anything was. Each is a batch of its own.
    bool poll();
    /// Handles one event, unless the time is up first.
    void wait(std::optional<Duration> limit);
    /// From any thread: runs `action` as an event.
    void post(std::function<void()> action);

private:
    class Connection;
    struct Sockets;

    std::unique_ptr<Sockets> _sockets;
};

} // namespace server
