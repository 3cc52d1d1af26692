/*
 * Carries the XMPP stream over TCP, at first in the clear and, after StartTls, under TLS. The
 * adapter raises the same connect event for both steps, and _state tells onConnected which of them
 * has finished. Outgoing bytes collect in _buffer, and flush hands them to the adapter on a write,
 * on its write event and once TLS is open.
 */
#include "talk/net/XmppSocket.h"

#include "xmpp/PhysicalSocketServer.h"
#include "xmpp/Thread.h"

#include <cctype>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

/// The system's words for `code`, as the middle of a sentence: "connection refused".
std::string describeError(int code) {
    if (code == 0)
        return "the server closed the connection";
    std::string words = std::generic_category().message(code);
    if (!words.empty())
        words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
    return words;
}

} // namespace

XmppSocket::XmppSocket(buzz::XmppClientSettings* settings) : _settings(settings) {
    talk_base::Thread* thread = talk_base::Thread::Current();
    if (!thread)
        throw std::logic_error("An XmppSocket needs a message thread");
    _settings->server.ResolveIP(false, true);

    _adapter = talk_base::SSLAdapter::Create(thread->socketServer().createSocket());
    _adapter->SignalConnectEvent.connect(this, &XmppSocket::onConnected);
    _adapter->SignalReadEvent.connect(this, [this] { SignalRead(); });
    _adapter->SignalWriteEvent.connect(this, &XmppSocket::flush);
    _adapter->SignalCloseEvent.connect(this, &XmppSocket::onClosed);
}

XmppSocket::~XmppSocket() {
    XmppSocket::Close();
}

bool XmppSocket::Connect(const talk_base::SocketAddress& address) {
    // An error that means "would block" counts as a started connection, whose outcome arrives
    // later as an event.
    if (_adapter->Connect(address) != 0 && !talk_base::isBlockingError(_adapter->GetError())) {
        _failure = describeError(_adapter->GetError());
        return false;
    }
    _state = State::Connecting;
    return true;
}

bool XmppSocket::Read(char* buffer, std::size_t size, std::size_t& count) {
    const int received = _adapter->Recv(buffer, size);
    count = received > 0 ? static_cast<std::size_t>(received) : 0;
    return count > 0;
}

// True means queued, not sent: what the adapter doesn't take now stays in the buffer.
bool XmppSocket::Write(std::string_view bytes) {
    _buffer += bytes;
    flush();
    return true;
}

bool XmppSocket::Close() {
    if (_state != State::Open || _adapter->Close() != 0)
        return false;
    // Changed before the signal, so a listener that calls Close again just gets false.
    _state = State::Closed;
    SignalClosed();
    return true;
}

bool XmppSocket::StartTls(const std::string& domain) {
    if (!_settings->use_tls)
        return false;
    // Set first: against a quick server the whole handshake, with its connect event, happens inside StartSSL.
    const State before = std::exchange(_state, State::TlsConnecting);
    if (_adapter->StartSSL(domain, false) == 0)
        return true;
    _state = before;
    return false;
}

void XmppSocket::onConnected() {
    if (_state == State::TlsConnecting) {
        _state = State::TlsOpen;
        SignalSSLConnected();
        flush();
    } else {
        _state = State::Open;
        SignalConnected();
    }
}

void XmppSocket::onClosed(int code) {
    const std::string handshakeFailure = _adapter->failure();
    // The adapter's reason comes first, because for code 0 the fallback would say only that the
    // server closed the connection.
    _failure = handshakeFailure.empty() ? describeError(code) : handshakeFailure;
    SignalCloseEvent(code);
}

void XmppSocket::flush() {
    while (!_buffer.empty()) {
        const int sent = _adapter->Send(_buffer.data(), _buffer.size());
        if (sent <= 0)
            return;
        // After a partial send only the taken bytes go: of 1000 with 600 sent, 400 remain for the
        // next round.
        _buffer.erase(0, static_cast<std::size_t>(sent));
    }
}
