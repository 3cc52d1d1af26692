#include "server/net/Transport.h"

// The handlers all run on one thread and need no fences, which ThreadSanitizer can't follow.
#define ASIO_DISABLE_FENCED_BLOCK

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <fcntl.h>
#include <fmt/format.h>

namespace server {
namespace {

using asio::ip::tcp;
using Completion = std::function<void(const asio::error_code&, std::size_t)>;

/// What a connection may still send before it is read more slowly: a bucket that fills at the rate, up to the burst.
class InputMeter {
public:
    /// Takes what was just read, and says how long to wait before the next read.
    Duration take(std::size_t bytes) {
        const Duration now = base::Clock::monotonic();
        const double refill = kRate * std::chrono::duration<double>(now - std::exchange(_at, now)).count();
        _credit = std::min(kBurst, _credit + refill) - static_cast<double>(bytes);
        return _credit >= 0 ? Duration::zero()
                            : std::chrono::duration_cast<Duration>(std::chrono::duration<double>(-_credit / kRate));
    }

private:
    static constexpr auto kBurst = static_cast<double>(Transport::kInputBurst);
    static constexpr auto kRate = static_cast<double>(Transport::kInputRate);

    double _credit = kBurst;
    Duration _at = base::Clock::monotonic();
};

/// The game starts other programs, a browser for one, and they must not keep the ports.
void closeOnExec(int descriptor) {
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

tcp::acceptor listenOn(asio::io_context& io, int port) {
    try {
        tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
        closeOnExec(acceptor.native_handle());
        return acceptor;
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("Can't listen on port {}: {}", port, error.code().message()));
    }
}

} // namespace

struct Transport::Sockets {
    struct Listener {
        Listener(tcp::acceptor acceptor, bool isTls, Scheduler& scheduler)
            : acceptor(std::move(acceptor)), isTls(isTls), pause(scheduler) {}

        tcp::acceptor acceptor;
        const bool isTls;
        Timer pause;
    };

    Sockets(Receiver& receiver, Scheduler& scheduler, int tlsPort, int plainPort)
        : receiver(receiver), scheduler(scheduler), secure(listenOn(io, tlsPort), true, scheduler),
          plain(listenOn(io, plainPort), false, scheduler) {}

    void accept(Listener& listener);
    void pauseAccepting(Listener& listener, const asio::error_code& error);
    void resumeReads();
    std::shared_ptr<Connection> find(ConnectionId id) const {
        const auto found = connections.find(id);
        return found == connections.end() ? nullptr : found->second;
    }

    Receiver& receiver;
    Scheduler& scheduler;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context io;
    Listener secure;
    Listener plain;
    /// Accepting has failed since it last worked, and the terminal has been told.
    bool isAcceptFailing = false;
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId lastId = 0;
    /// The batches that are open, and the connections that will write when the last one ends.
    int batches = 0;
    std::map<ConnectionId, std::shared_ptr<Connection>> held;
    /// The connections that have had their read of this pass, and read again at the next one.
    std::vector<ConnectionId> readNext;
};

/// Its pending operations keep it alive, and so does its place among the connections until it ends. A read is always
/// pending, or waits for the next pass or for the meter, and the failure of a read is the connection's one end.
class Transport::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Sockets& sockets, ConnectionId id, tcp::socket socket)
        : _sockets(sockets), _id(id), _socket(std::move(socket)), _resume(sockets.scheduler) {
        asio::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        closeOnExec(_socket.native_handle());
        const tcp::endpoint peer = _socket.remote_endpoint(ignored);
        _peer = fmt::format("{}:{}", peer.address().to_string(), peer.port());
    }

    void start(bool useTls) {
        if (!useTls)
            return ready();
        _tls.emplace(_socket, _sockets.tls);
        _tls->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](asio::error_code error) {
            error ? self->end() : self->ready();
        });
    }

    void send(std::string_view bytes) {
        if (!isOpen())
            return;
        if (unsentBytes() + bytes.size() > kMaxUnsentBytes)
            return closeSocket();
        _unsent += bytes;
        write();
    }

    void close() {
        _dismissed = true;
        write();
    }

    void cut() {
        _dismissed = true;
        closeSocket();
    }

    /// Writes what a batch held back.
    void release() { write(); }

    bool isOpen() const { return _socket.is_open(); }
    std::size_t unsentBytes() const { return _unsent.size() + _sending.size(); }

    void read() {
        const Completion done = [self = shared_from_this()](const asio::error_code& error, std::size_t size) {
            if (error)
                return self->end();
            if (!self->_dismissed)
                self->_sockets.receiver.onBytes(self->_id, {self->_input.data(), size});
            self->readLater(size);
        };
        if (_tls)
            _tls->async_read_some(asio::buffer(_input), done);
        else
            _socket.async_read_some(asio::buffer(_input), done);
    }

private:
    /// What was sent before the handshake goes out now.
    void ready() {
        _isReady = true;
        write();
        read();
    }

    /// At the next pass, or once the meter allows. Reading on at once would let one client that keeps writing hold
    /// the others, and every timer, for as long as it writes.
    void readLater(std::size_t bytes) {
        // A socket that was closed ends at its next read.
        if (!isOpen())
            return read();
        const Duration wait = _meter.take(bytes);
        if (wait == Duration::zero())
            return _sockets.readNext.push_back(_id);
        if (!std::exchange(_wasSlowed, true))
            fmt::print(stderr, "Local server: {} sends more than {} KB a second, and is read no faster\n", _peer,
                       kInputRate >> 10);
        _resume.start(wait, [this] { read(); });
    }

    void write() {
        if (!_isReady)
            return;
        if (_sockets.batches > 0) {
            _sockets.held.emplace(_id, shared_from_this());
            return;
        }
        if (!_sending.empty())
            return;
        if (_unsent.empty()) {
            // Closing with input unread would reset the connection, and the client could lose our last words.
            asio::error_code ignored;
            if (_dismissed)
                _socket.shutdown(tcp::socket::shutdown_send, ignored);
            return;
        }
        _sending.swap(_unsent);
        const Completion done = [self = shared_from_this()](const asio::error_code& error, std::size_t) {
            self->_sending.clear();
            error ? self->closeSocket() : self->write();
        };
        if (_tls)
            asio::async_write(*_tls, asio::buffer(_sending), done);
        else
            asio::async_write(_socket, asio::buffer(_sending), done);
    }

    void closeSocket() {
        asio::error_code ignored;
        _socket.close(ignored);
        // A write under way still needs its buffer.
        std::string().swap(_unsent);
    }

    void end() {
        closeSocket();
        _sockets.connections.erase(_id);
        if (!_dismissed)
            _sockets.receiver.onClosed(_id);
    }

    Sockets& _sockets;
    const ConnectionId _id;
    tcp::socket _socket;
    std::optional<asio::ssl::stream<tcp::socket&>> _tls;
    std::string _peer;
    std::array<char, kReadBytes> _input;
    InputMeter _meter;
    /// The next read, while the meter holds it back.
    Timer _resume;
    /// The terminal has been told that it sends too fast.
    bool _wasSlowed = false;
    std::string _unsent;
    std::string _sending;
    bool _isReady = false;
    /// The receiver has finished with it and hears no more.
    bool _dismissed = false;
};

void Transport::Sockets::accept(Listener& listener) {
    listener.acceptor.async_accept([this, &listener](const asio::error_code& error, tcp::socket socket) {
        if (error)
            return pauseAccepting(listener, error);
        isAcceptFailing = false;
        accept(listener);
        const ConnectionId id = ++lastId;
        const auto connection = std::make_shared<Connection>(*this, id, std::move(socket));
        connections.emplace(id, connection);
        connection->start(listener.isTls);
        receiver.onOpened(id);
    });
}

void Transport::Sockets::pauseAccepting(Listener& listener, const asio::error_code& error) {
    // Accepting again at once would meet the same error, forever, and starve everyone who is connected.
    if (!std::exchange(isAcceptFailing, true))
        fmt::print(stderr, "Local server: can't take new connections for now: {}\n", error.message());
    listener.pause.start(kAcceptPause, [this, &listener] { accept(listener); });
}

void Transport::Sockets::resumeReads() {
    for (const ConnectionId id : std::exchange(readNext, {})) {
        if (const auto connection = find(id))
            connection->read();
    }
}

Transport::Transport(Receiver& receiver, Scheduler& scheduler, const std::filesystem::path& identity, int tlsPort,
                     int plainPort)
    : _sockets(std::make_unique<Sockets>(receiver, scheduler, tlsPort, plainPort)) {
    SSL_CTX_set_min_proto_version(_sockets->tls.native_handle(), TLS1_2_VERSION);
    _sockets->tls.use_certificate_file(identity, asio::ssl::context::pem);
    _sockets->tls.use_private_key_file(identity, asio::ssl::context::pem);
    _sockets->accept(_sockets->secure);
    _sockets->accept(_sockets->plain);
}

Transport::~Transport() = default;

int Transport::tlsPort() const {
    return _sockets->secure.acceptor.local_endpoint().port();
}

int Transport::plainPort() const {
    return _sockets->plain.acceptor.local_endpoint().port();
}

void Transport::send(ConnectionId connection, std::string_view bytes) {
    if (const auto open = _sockets->find(connection))
        open->send(bytes);
}

void Transport::close(ConnectionId connection) {
    if (const auto open = _sockets->find(connection))
        open->close();
}

void Transport::cut(ConnectionId connection) {
    if (const auto open = _sockets->find(connection))
        open->cut();
}

bool Transport::isOpen(ConnectionId connection) const {
    const auto open = _sockets->find(connection);
    return open && open->isOpen();
}

std::size_t Transport::unsentBytes(ConnectionId connection) const {
    const auto open = _sockets->find(connection);
    return open ? open->unsentBytes() : 0;
}

Transport::Batch::Batch(Transport& transport) : _transport(transport) {
    ++_transport._sockets->batches;
}

Transport::Batch::~Batch() {
    Sockets& sockets = *_transport._sockets;
    if (--sockets.batches > 0)
        return;
    for (const auto& [id, connection] : std::exchange(sockets.held, {}))
        connection->release();
}

bool Transport::poll() {
    const Batch batch(*this);
    _sockets->resumeReads();
    return _sockets->io.poll() > 0;
}

void Transport::wait(std::optional<Duration> limit) {
    const Batch batch(*this);
    _sockets->resumeReads();
    if (limit)
        _sockets->io.run_one_for(*limit);
    else
        _sockets->io.run_one();
}

void Transport::post(std::function<void()> action) {
    asio::post(_sockets->io, std::move(action));
}

} // namespace server
