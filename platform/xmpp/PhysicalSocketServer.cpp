#include "xmpp/PhysicalSocketServer.h"

#include "xmpp/ExceptionGuard.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <system_error>

namespace talk_base {

class PhysicalSocket final : public Socket {
public:
    explicit PhysicalSocket(PhysicalSocketServer& server) : _server(server) {}
    ~PhysicalSocket() override { Close(); }

    int Connect(const SocketAddress& address) override {
        if (_state != State::Closed)
            return fail(EALREADY);
        FileDescriptor descriptor(::socket(address.ip().family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (!descriptor.isOpen())
            return fail(errno);
        // Stanzas are small and someone waits for each.
        const int on = 1;
        ::setsockopt(descriptor.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

        sockaddr_storage target;
        const socklen_t length = address.ip().toSystem(address.port(), target);
        if (::connect(descriptor.get(), reinterpret_cast<const sockaddr*>(&target), length) != 0 &&
            errno != EINPROGRESS)
            return fail(errno);

        _descriptor = std::move(descriptor);
        _state = State::Connecting;
        _wantsRead = true;
        _wantsWrite = false;
        _breakError = 0;
        _server.add(this);
        return 0;
    }

    int Send(const void* data, std::size_t size) override {
        if (_state != State::Connected)
            return failUnconnected();
        const ssize_t sent = ::send(_descriptor.get(), data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno != EWOULDBLOCK)
            return fail(_breakError = errno);
        _wantsWrite = sent < static_cast<ssize_t>(size);
        return sent < 0 ? fail(EWOULDBLOCK) : static_cast<int>(sent);
    }

    int Recv(void* buffer, std::size_t size) override {
        if (_state != State::Connected)
            return failUnconnected();
        _wantsRead = true;
        const ssize_t received = ::recv(_descriptor.get(), buffer, size, 0);
        if (received > 0)
            return static_cast<int>(received);
        if (received < 0 && errno != EWOULDBLOCK)
            _breakError = errno;
        return fail(EWOULDBLOCK);
    }

    int Close() override {
        _server.remove(this);
        _descriptor = FileDescriptor();
        _state = State::Closed;
        return 0;
    }

    State GetState() const override { return _state; }
    int GetError() const override { return _error; }
    void SetError(int error) override { _error = error; }

    /// An event that nobody acted on is not asked for again, or the loop would spin.
    pollfd interest() const {
        short events = 0;
        if (_state == State::Connecting || _wantsWrite)
            events |= POLLOUT;
        if (_state == State::Connected && _wantsRead)
            events |= POLLIN | POLLRDHUP;
        return {_descriptor.get(), events, 0};
    }

    /// Raises one event only, as its receiver may destroy the socket. The next round finds the others.
    void raiseEvent(short ready) {
        const bool hungUp = ready & (POLLRDHUP | POLLHUP | POLLERR);
        if (_state == State::Connecting) {
            if (const int error = takePendingError())
                return reportClose(error);
            _state = State::Connected;
            SignalConnectEvent();
        } else if (hungUp && !hasBytesLeft()) {
            reportClose(_breakError);
        } else if (_wantsWrite && (ready & (POLLOUT | POLLHUP | POLLERR))) {
            _wantsWrite = false;
            SignalWriteEvent();
        } else {
            _wantsRead = false;
            SignalReadEvent();
        }
    }

private:
    int fail(int error) {
        _error = error;
        return -1;
    }

    int failUnconnected() { return fail(_state == State::Connecting ? EWOULDBLOCK : ENOTCONN); }

    int takePendingError() const {
        int error = 0;
        socklen_t length = sizeof error;
        return ::getsockopt(_descriptor.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 ? error : errno;
    }

    bool hasBytesLeft() {
        char byte;
        const ssize_t peeked = ::recv(_descriptor.get(), &byte, 1, MSG_PEEK);
        if (peeked < 0 && errno != EWOULDBLOCK)
            _breakError = errno;
        return peeked > 0;
    }

    void reportClose(int error) {
        Close();
        _error = error;
        SignalCloseEvent(error);
    }

    PhysicalSocketServer& _server;
    FileDescriptor _descriptor;
    State _state = State::Closed;
    bool _wantsRead = false;
    bool _wantsWrite = false;
    int _error = 0;
    /// What broke the connection. The system tells it once, to whichever call comes first.
    int _breakError = 0;
};

PhysicalSocketServer::PhysicalSocketServer() : _wakeUp(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!_wakeUp.isOpen())
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

std::unique_ptr<Socket> PhysicalSocketServer::createSocket() {
    return std::make_unique<PhysicalSocket>(*this);
}

void PhysicalSocketServer::add(PhysicalSocket* socket) {
    _sockets.push_back(socket);
}

void PhysicalSocketServer::remove(PhysicalSocket* socket) {
    std::erase(_sockets, socket);
    std::ranges::replace(_watched, socket, nullptr);
}

void PhysicalSocketServer::prepareWait() {
    _watched.clear();
    _pollSet.clear();
    for (PhysicalSocket* socket : _sockets) {
        if (const pollfd interest = socket->interest(); interest.events != 0) {
            _watched.push_back(socket);
            _pollSet.push_back(interest);
        }
    }
    _pollSet.push_back({_wakeUp.get(), POLLIN, 0});
}

bool PhysicalSocketServer::wait(int milliseconds) {
    int ready = ::poll(_pollSet.data(), _pollSet.size(), milliseconds);
    if (ready > 0 && _pollSet.back().revents != 0) {
        eventfd_t count;
        ::eventfd_read(_wakeUp.get(), &count);
        --ready;
    }
    return ready > 0;
}

void PhysicalSocketServer::dispatch() {
    for (std::size_t i = 0; i < _watched.size(); ++i) {
        if (_watched[i] && _pollSet[i].revents != 0)
            runGuarded([&] { _watched[i]->raiseEvent(_pollSet[i].revents); });
    }
}

void PhysicalSocketServer::wake() {
    ::eventfd_write(_wakeUp.get(), 1);
}

bool PhysicalSocketServer::isAnyReady() const {
    // Field by field: the sleeping thread's poll writes the third one.
    std::vector<pollfd> probe;
    for (std::size_t i = 0; i < _watched.size(); ++i)
        probe.push_back({_pollSet[i].fd, _pollSet[i].events, 0});
    return !probe.empty() && ::poll(probe.data(), probe.size(), 0) > 0;
}

} // namespace talk_base
