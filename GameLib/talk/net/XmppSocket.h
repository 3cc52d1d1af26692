// The XMPP client's socket: TCP inside the TLS adapter, with an output buffer.
#pragma once

#include "talk/login/XmppClientSettings.h"
#include "talk/net/AsyncSocket.h"
#include "talk/net/SSLAdapter.h"

namespace talk_base {
using ByteBuffer = std::string;
}

class XmppSocket : public buzz::AsyncSocket, public sigslot::has_slots<> {
public:
    /// On a message thread only. Resolves the server's address in `settings`, which must outlive the socket.
    explicit XmppSocket(buzz::XmppClientSettings* settings);
    ~XmppSocket() override;

    State state() const override { return _state; }
    int error() const override { return 0; }
    int GetError() const override { return 0; }
    std::string failure() const override { return _failure; }

    bool Connect(const talk_base::SocketAddress& address) override;
    bool Read(char* buffer, std::size_t size, std::size_t& count) override;
    bool Write(std::string_view bytes) override;
    /// Closes an open plain connection only: one under TLS ends when the socket is destroyed.
    bool Close() override;
    /// Only when the settings ask for TLS.
    bool StartTls(const std::string& domain) override;

    /// The connection or its handshake failed, or the peer closed it. The client doesn't listen to this: the
    /// session's time-outs notice the loss, and end it with the code on which the game logs in again.
    sigslot::signal<int> SignalCloseEvent;

private:
    void onConnected();
    void onClosed(int code);
    void flush();

    buzz::XmppClientSettings* _settings;
    std::unique_ptr<talk_base::SSLAdapter> _adapter;
    State _state = State::Closed;
    /// Written, but not yet taken by the adapter.
    talk_base::ByteBuffer _buffer;
    std::string _failure;
};
