// The server's end of a real loopback connection, scripted line by line from the test's own thread.
#pragma once

#include "peer/TestAuthority.h"
#include "xmpp/FileDescriptor.h"
#include "xmpp/XmlStreamParser.h"

struct ssl_ctx_st;
struct ssl_st;

namespace test {

/// Listens on 127.0.0.1 and talks to the latest connection. It has no thread: every call first lets itself and the
/// client's message threads finish all they can do, so a test never sleeps.
class LoopbackPeer {
public:
    static constexpr std::string_view kStreamHeader =
        "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' id='1' version='1.0'>";

    /// Plain TCP.
    LoopbackPeer();
    /// TLS from the first byte on.
    explicit LoopbackPeer(const ServerIdentity& identity);

    int port() const { return _port; }

    /// Returns when neither side has anything left to do, and says whether either did anything.
    bool settle();

    /// Returns once the client has dealt with the bytes.
    void send(std::string_view bytes);
    /// Sends the stream header and a success that binds `jid`. The login element is taken off the received stanzas.
    void acceptLogin(std::string_view jid);
    /// Sends the stream header and a failure with that content.
    void refuseLogin(std::string_view content);
    /// Drops the connection without a word.
    void hangUp();

    /// What has come since the last call: a string for each TLS record or plain read.
    std::vector<std::string> takeWrites();
    /// The same bytes as elements, since the last call of this one.
    std::vector<buzz::XmlElement> takeStanzas();

    bool isConnected();
    int connectionCount();
    /// The server name that the latest handshake asked for.
    const std::string& requestedName() const { return _requestedName; }

private:
    bool acceptConnection();
    bool receive();
    bool transmit();
    void drop();

    talk_base::FileDescriptor _listener;
    talk_base::FileDescriptor _connection;
    int _port = 0;
    int _connectionCount = 0;
    std::shared_ptr<ssl_ctx_st> _context;
    std::shared_ptr<ssl_st> _session;
    std::string _requestedName;
    std::string _unsent;
    buzz::XmlStreamParser _parser;
    std::vector<std::string> _writes;
    std::vector<buzz::XmlElement> _stanzas;
};

} // namespace test
