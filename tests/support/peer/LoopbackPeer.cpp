/*
 * Plays a server on one thread by polling non-blocking sockets. The public calls go through
 * settle(), which alternates between the client's threads and one step of receiving, accepting or
 * sending until neither side moves. Outgoing bytes wait in _unsent, while incoming ones are kept
 * both raw and parsed until a test takes them. With a TLS context the same steps run through an
 * OpenSSL session.
 */
#include "peer/LoopbackPeer.h"

#include "xmpp/Constants.h"
#include "xmpp/SocketAddress.h"
#include "xmpp/Thread.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <csignal>
#include <system_error>

namespace test {
namespace {

// The most plain text that a TLS record holds, so one SSL_read empties a record and leaves nothing
// inside OpenSSL that poll() couldn't see.
constexpr int kMaxRecordBytes = 16 * 1024;

} // namespace

LoopbackPeer::LoopbackPeer() : _listener(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_storage storage;
    // Port 0 lets the system choose a free one, which getsockname() then reports.
    socklen_t length = talk_base::IPAddress("127.0.0.1").toSystem(0, storage);
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    const int on = 1; // Accepted connections inherit it.
    if (::setsockopt(_listener.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0 ||
        ::bind(_listener.get(), address, length) != 0 || ::listen(_listener.get(), SOMAXCONN) != 0 ||
        ::getsockname(_listener.get(), address, &length) != 0)
        throw std::system_error(errno, std::generic_category(), "listen");
    _port = ntohs(reinterpret_cast<sockaddr_in*>(address)->sin_port);
}

LoopbackPeer::LoopbackPeer(const ServerIdentity& identity) : LoopbackPeer() {
    std::signal(SIGPIPE, SIG_IGN); // OpenSSL's own socket layer raises it.
    _context.reset(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    // _unsent may grow or move between two tries at a write, which OpenSSL refuses by default.
    SSL_CTX_set_mode(_context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (SSL_CTX_use_certificate_chain_file(_context.get(), identity.certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(_context.get(), identity.keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("Can't load " + identity.certificateFile);
}

bool LoopbackPeer::settle() {
    for (bool any = false;; any = true) {
        const bool clientWorked = talk_base::Thread::settleAll();
        // Receiving comes first, because accepting a new connection drops the old one and whatever
        // was still unread on it. The client's result is taken beforehand, so that the short
        // circuit can't skip its turn.
        if (!(receive() || acceptConnection() || transmit() || clientWorked))
            return any;
    }
}

bool LoopbackPeer::acceptConnection() {
    talk_base::FileDescriptor accepted(::accept4(_listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!accepted.isOpen())
        return false;
    drop();
    _connection = std::move(accepted);
    ++_connectionCount;
    _parser.reset();
    if (_context) {
        _session.reset(SSL_new(_context.get()), &SSL_free);
        SSL_set_fd(_session.get(), _connection.get());
        SSL_set_accept_state(_session.get());
    }
    return true;
}

bool LoopbackPeer::receive() {
    pollfd readable{_connection.get(), POLLIN, 0};
    if (!_connection.isOpen() || ::poll(&readable, 1, 0) <= 0)
        return false;

    char buffer[kMaxRecordBytes];
    // SSL_get_error() also looks at the thread's error queue, where an older error would distort
    // its answer.
    ERR_clear_error();
    const int count = _session ? SSL_read(_session.get(), buffer, sizeof buffer)
                               : static_cast<int>(::recv(_connection.get(), buffer, sizeof buffer, 0));
    if (const char* name = _session ? SSL_get_servername(_session.get(), TLSEXT_NAMETYPE_host_name) : nullptr)
        _requestedName = name;
    if (count > 0) {
        for (buzz::XmlElement& stanza : _parser.feed(_writes.emplace_back(buffer, count)).stanzas)
            _stanzas.push_back(std::move(stanza));
    } else if (!_session || SSL_get_error(_session.get(), count) != SSL_ERROR_WANT_READ) {
        // A plain read of 0 bytes means that the client has closed. Under TLS, an unfinished
        // handshake or record asks for more input and keeps the connection.
        drop();
    }
    return true;
}

bool LoopbackPeer::transmit() {
    if (_unsent.empty() || !_connection.isOpen())
        return false;
    const long sent = _session ? SSL_write(_session.get(), _unsent.data(), static_cast<int>(_unsent.size()))
                               : ::send(_connection.get(), _unsent.data(), _unsent.size(), MSG_NOSIGNAL);
    // What wasn't taken stays for a later turn, such as everything queued before the TLS handshake
    // is done.
    if (sent > 0)
        _unsent.erase(0, static_cast<std::size_t>(sent));
    return sent > 0;
}

void LoopbackPeer::drop() {
    _session.reset();
    _connection = {};
    _unsent.clear();
}

void LoopbackPeer::send(std::string_view bytes) {
    // A waiting connection must be accepted before the bytes are queued, since accepting clears
    // _unsent.
    settle();
    _unsent += bytes;
    settle();
}

void LoopbackPeer::acceptLogin(std::string_view jid) {
    send(fmt::format("{}<success xmlns='{}'><jid>{}</jid></success>", kStreamHeader, buzz::NS_SASL, jid));
    std::erase_if(_stanzas, [](const buzz::XmlElement& stanza) { return stanza.is(buzz::QN_SASL_ULMEKAUTH); });
}

void LoopbackPeer::refuseLogin(std::string_view content) {
    send(fmt::format("{}<failure xmlns='{}'>{}</failure>", kStreamHeader, buzz::NS_SASL, content));
}

void LoopbackPeer::hangUp() {
    // Takes in what the client has already sent before the connection goes.
    settle();
    drop();
    settle();
}

std::vector<std::string> LoopbackPeer::takeWrites() {
    settle();
    return std::exchange(_writes, {});
}

std::vector<buzz::XmlElement> LoopbackPeer::takeStanzas() {
    settle();
    return std::exchange(_stanzas, {});
}

bool LoopbackPeer::isConnected() {
    settle();
    return _connection.isOpen();
}

int LoopbackPeer::connectionCount() {
    settle();
    return _connectionCount;
}

} // namespace test
