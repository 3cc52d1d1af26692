// A socket layer that passes data through until it is told to start TLS.
#pragma once

#include "xmpp/Socket.h"

namespace talk_base {

class SSLAdapter : public AsyncSocketAdapter {
public:
    using AsyncSocketAdapter::AsyncSocketAdapter;

    static std::unique_ptr<SSLAdapter> Create(std::unique_ptr<Socket> socket);

    /// Shakes hands now, or as soon as the socket has connected; the connect event tells when that is done. The
    /// certificate must be for `host`. A `restartable` adapter shakes hands again on its next connection.
    /// Returns 0 or an error.
    virtual int StartSSL(const std::string& host, bool restartable) = 0;
    /// Why the handshake failed or the server's certificate was refused, in OpenSSL's words; empty until then.
    virtual std::string failure() const = 0;
};

/// Kept but never asked: nothing can let a failing certificate through.
using VerificationCallback = bool (*)(void* certificate);

bool InitializeSSL(VerificationCallback callback = nullptr);
/// OpenSSL needs nothing per thread.
inline bool InitializeSSLThread() {
    return true;
}
/// False when InitializeSSL hasn't run.
bool CleanupSSL();

} // namespace talk_base
