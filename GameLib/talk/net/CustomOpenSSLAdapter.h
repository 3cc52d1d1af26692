// The TLS client, on OpenSSL.
#pragma once

#include "talk/net/SSLAdapter.h"

struct ssl_st;
struct ssl_ctx_st;

namespace talk_base {

class CustomOpenSSLAdapter : public SSLAdapter {
public:
    using SSLAdapter::SSLAdapter;

    static bool InitializeSSL(VerificationCallback callback);
    static bool CleanupSSL();

    int StartSSL(const std::string& host, bool restartable) override;
    int Send(const void* data, std::size_t size) override;
    int Recv(void* buffer, std::size_t size) override;
    int Close() override;
    State GetState() const override;
    std::string failure() const override { return _failure; }

private:
    enum class Phase { None, Wait, Connecting, Connected, Error };

    struct Free {
        void operator()(ssl_st* session) const;
        void operator()(ssl_ctx_st* context) const;
    };
    using Context = std::unique_ptr<ssl_ctx_st, Free>;

    void OnConnectEvent() override;
    void OnReadEvent() override;
    void OnWriteEvent() override;

    static Context CreateContext();
    int BeginSSL();
    int ContinueSSL();
    bool SSLPostConnectionCheck() const;
    /// Why SSLPostConnectionCheck refused the certificate.
    std::string refusalOfCertificate() const;
    /// Why the handshake step failed, from OpenSSL's queue.
    std::string handshakeFailure() const;
    /// Accepts any name, so it is no part of the check: SSLPostConnectionCheck compares the name.
    static bool VerifyServerName(ssl_st*, const char*) { return true; }
    void Error(int code, bool raiseClose);
    void Cleanup();

    /// Whether there is no session to carry data, with the error set.
    bool refusesData();
    /// What Send or Recv returns for OpenSSL's `result`. Sets `crossed` when the error is `crossedError`, the wish to
    /// go the other way first.
    int finishTransfer(int result, int crossedError, bool& crossed);
    void onReady(sigslot::signal<>& event, sigslot::signal<>& otherEvent, bool otherWaits);

    Phase _phase = Phase::None;
    bool _readNeedsWrite = false;
    bool _writeNeedsRead = false;
    bool _restartable = false;
    Context _context;
    std::unique_ptr<ssl_st, Free> _session;
    std::string _host;
    std::string _failure;
};

} // namespace talk_base
