// A non-blocking stream socket that reports its readiness through signals, and the base of layers over one.
#pragma once

#include "xmpp/Signal.h"
#include "xmpp/SocketAddress.h"

#include <cerrno>
#include <memory>

namespace talk_base {

/// Whether an error only means "try again after the next event".
inline bool isBlockingError(int error) {
    return error == EWOULDBLOCK || error == EINPROGRESS;
}

/// Belongs to one thread. A call that fails returns -1 and leaves its errno value for GetError.
class Socket {
public:
    enum class State { Closed, Connecting, Connected };

    virtual ~Socket() = default;

    /// The connect event or the close event follows, unless this fails with other than a blocking error.
    virtual int Connect(const SocketAddress& address) = 0;
    /// Returns the number of bytes taken.
    virtual int Send(const void* data, std::size_t size) = 0;
    /// Returns the number of bytes read. The end of the stream reads as blocking: the close event tells of it.
    virtual int Recv(void* buffer, std::size_t size) = 0;
    /// No event follows.
    virtual int Close() = 0;

    virtual State GetState() const = 0;
    virtual int GetError() const = 0;
    virtual void SetError(int error) = 0;

    sigslot::signal<> SignalConnectEvent;
    /// Not raised again until Recv has been called.
    sigslot::signal<> SignalReadEvent;
    /// There is room again after a Send that didn't take everything.
    sigslot::signal<> SignalWriteEvent;
    /// Raised once, after the last byte has been read, with the error or 0.
    sigslot::signal<int> SignalCloseEvent;
};

/// Passes every call down and every event up.
class AsyncSocketAdapter : public Socket, public sigslot::has_slots<> {
public:
    explicit AsyncSocketAdapter(std::unique_ptr<Socket> socket) : _socket(std::move(socket)) {
        _socket->SignalConnectEvent.connect(this, &AsyncSocketAdapter::OnConnectEvent);
        _socket->SignalReadEvent.connect(this, &AsyncSocketAdapter::OnReadEvent);
        _socket->SignalWriteEvent.connect(this, &AsyncSocketAdapter::OnWriteEvent);
        _socket->SignalCloseEvent.connect(this, &AsyncSocketAdapter::OnCloseEvent);
    }

    int Connect(const SocketAddress& address) override { return _socket->Connect(address); }
    int Send(const void* data, std::size_t size) override { return _socket->Send(data, size); }
    int Recv(void* buffer, std::size_t size) override { return _socket->Recv(buffer, size); }
    int Close() override { return _socket->Close(); }
    State GetState() const override { return _socket->GetState(); }
    int GetError() const override { return _socket->GetError(); }
    void SetError(int error) override { _socket->SetError(error); }

protected:
    virtual void OnConnectEvent() { SignalConnectEvent(); }
    virtual void OnReadEvent() { SignalReadEvent(); }
    virtual void OnWriteEvent() { SignalWriteEvent(); }
    virtual void OnCloseEvent(int error) { SignalCloseEvent(error); }

    Socket& wrapped() const { return *_socket; }

private:
    std::unique_ptr<Socket> _socket;
};

} // namespace talk_base
