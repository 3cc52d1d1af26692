// The connection as the XMPP client sees it: buffered, and able to turn to TLS.
#pragma once

#include "xmpp/Signal.h"
#include "xmpp/SocketAddress.h"

#include <string>
#include <string_view>

namespace buzz {

class AsyncSocket {
public:
    enum class State { Closed = 0, Closing = 1, Connecting = 2, Open = 3, TlsConnecting = 4, TlsOpen = 5 };

    virtual ~AsyncSocket() = default;

    virtual State state() const = 0;
    /// The kind of the last error, and the system's code for it.
    virtual int error() const = 0;
    virtual int GetError() const = 0;
    /// Why the connection couldn't be made or was lost, in a few words; empty while neither has happened.
    virtual std::string failure() const = 0;

    /// Whether a connection is under way.
    virtual bool Connect(const talk_base::SocketAddress& address) = 0;
    /// False when there are no bytes.
    virtual bool Read(char* buffer, std::size_t size, std::size_t& count) = 0;
    virtual bool Write(std::string_view bytes) = 0;
    virtual bool Close() = 0;
    /// `domain` is the name that the server's certificate must carry.
    virtual bool StartTls(const std::string& domain) = 0;

    sigslot::signal<> SignalConnected;
    sigslot::signal<> SignalSSLConnected;
    sigslot::signal<> SignalClosed;
    sigslot::signal<> SignalRead;
};

} // namespace buzz
