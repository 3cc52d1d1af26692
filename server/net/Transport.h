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
    /// A client that lets this much pile up has stopped reading.
    static constexpr std::size_t kMaxUnsentBytes = 16 << 20;
    /// How long accepting rests after it failed, for want of file descriptors say.
    static constexpr std::chrono::milliseconds kAcceptPause{500};
    /// The most that one connection has read in one pass of poll(), before the others have had theirs.
    static constexpr std::size_t kReadBytes = 16 << 10;
    /// What a connection may send at once, and then each second. Past that it is read only as fast as the rate, so
    /// that the kernel holds the sender back and nothing piles up here. A client's largest write is its picture, a
    /// stanza of up to 1 MB, and the burst takes two of them; the rest of what it sends is a few hundred bytes a move.
    static constexpr std::size_t kInputBurst = 2 << 20;
    static constexpr std::size_t kInputRate = 64 << 10;

    /// Called only from inside poll() and wait(), never from send(), close() or cut().
    class Receiver {
    public:
        /// A new connection, which may be sent to at once: over TLS the bytes wait for the handshake.
        virtual void onOpened(ConnectionId connection) = 0;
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

    /// Takes nothing for a connection that is closed. One that would hold more than its cap of unsent bytes has
    /// stopped reading, and is closed in place of it.
    void send(ConnectionId connection, std::string_view bytes);
    /// After everything has been sent.
    void close(ConnectionId connection);
    /// At once.
    void cut(ConnectionId connection);
    /// False once the socket is closed, by either end or for its cap, however soon its receiver hears of it.
    bool isOpen(ConnectionId connection) const;
    /// What it holds that hasn't been written yet.
    std::size_t unsentBytes(ConnectionId connection) const;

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

    /// Handles what is ready, each connection's input up to kReadBytes of it, and returns whether anything was. It is
    /// a batch of its own.
    bool poll();
    /// Handles one event, unless the time is up first. Input that the last pass left unread is ready at once.
    void wait(std::optional<Duration> limit);
    /// From any thread: runs `action` as an event.
    void post(std::function<void()> action);

private:
    class Connection;
    struct Sockets;

    std::unique_ptr<Sockets> _sockets;
};

} // namespace server
