/*
 * Puts a non-blocking OpenSSL client session between a socket and its user. StartSSL begins the
 * handshake, or waits for the socket to connect; socket events then carry it on until the
 * certificate has passed and the connect event goes out. `_phase` decides what a call does:
 * without TLS data goes straight through, during the handshake it is refused as would-block, and
 * afterwards it passes through the session. Errors and Close both drop the session and its
 * context.
 */
#include "talk/net/CustomOpenSSLAdapter.h"

#include "log/Log.h"
#include "talk/net/SocketBio.h"
#include "talk/net/TrustedRoots.h"

#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <limits>

namespace talk_base {
namespace {

using ulmek::Log;

constexpr int kVerifyDepth = 4;
constexpr const char* kCipherList = "ALL:!SHA256:!SHA384:!aPSK:!ECDSA+SHA1:!ADH:!LOW:!EXP:!MD5:!3DES";

std::atomic<bool> initialized = false;
std::atomic<VerificationCallback> verificationCallback = nullptr;

// OpenSSL takes lengths as int. A size of 3000000000 is cut to 2147483647, and the caller sees a
// partial transfer.
int clampedSize(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

} // namespace

std::unique_ptr<SSLAdapter> SSLAdapter::Create(std::unique_ptr<Socket> socket) {
    return std::make_unique<CustomOpenSSLAdapter>(std::move(socket));
}

bool InitializeSSL(VerificationCallback callback) {
    return CustomOpenSSLAdapter::InitializeSSL(callback);
}

bool CleanupSSL() {
    return CustomOpenSSLAdapter::CleanupSSL();
}

bool CustomOpenSSLAdapter::InitializeSSL(VerificationCallback callback) {
    if (OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr) != 1)
        return false;
    RAND_poll();
    verificationCallback = callback;
    initialized = true;
    return true;
}

bool CustomOpenSSLAdapter::CleanupSSL() {
    // OpenSSL itself stays up: the web client shares it.
    verificationCallback = nullptr;
    // Gives the former value, so a second call in a row returns false.
    return initialized.exchange(false);
}

void CustomOpenSSLAdapter::Free::operator()(SSL* session) const {
    SSL_free(session);
}

void CustomOpenSSLAdapter::Free::operator()(SSL_CTX* context) const {
    SSL_CTX_free(context);
}

CustomOpenSSLAdapter::Context CustomOpenSSLAdapter::CreateContext() {
    Context context(SSL_CTX_new(TLS_method()));
    if (!context) {
        ERR_get_error();
        return nullptr;
    }
    // Without roots no chain could be verified, so the context is given up here.
    if (!LoadBuiltinSSLRootCertificates(context.get())) {
        Log::getInstance()->writeLog(Log::LOG_ERROR, kTlsLogTag,
                                     "SSL_CTX creation failed: Failed to load any trusted ssl root certificates.");
        return nullptr;
    }
    loadConfiguredRoot(context.get());
    SSL_CTX_set_verify_depth(context.get(), kVerifyDepth);
    // Governs TLS 1.2 and below; OpenSSL has a separate setting for the TLS 1.3 suites.
    SSL_CTX_set_cipher_list(context.get(), kCipherList);
    return context;
}

// Returns 0 both when the handshake has begun and when it is put off until the socket connects. A
// start in any phase but None gives -1 and changes nothing.
int CustomOpenSSLAdapter::StartSSL(const std::string& host, bool restartable) {
    if (_phase != Phase::None)
        return -1;
    _host = host;
    _restartable = restartable;
    if (wrapped().GetState() != State::Connected) {
        _phase = Phase::Wait;
        return 0;
    }
    const int error = BeginSSL();
    // No close event here, because the caller learns of the failure from the return value. The
    // event handlers have no such caller and do raise it.
    if (error != 0)
        Error(error, false);
    return error;
}

int CustomOpenSSLAdapter::BeginSSL() {
    _phase = Phase::Connecting;
    _failure.clear();
    _context = CreateContext();
    if (_context)
        _session.reset(SSL_new(_context.get()));
    BIO* bio = _session ? newSocketBio(wrapped()) : nullptr;
    // Catches a failed context, session or BIO alike, since each of them leaves `bio` null.
    if (!bio)
        return -1;
    // The session takes ownership of the BIO, so it must not be freed here.
    SSL_set_bio(_session.get(), bio, bio);
    SSL_set_app_data(_session.get(), this);
    // Lets a write report fewer bytes than asked, and lets a retry come from another buffer
    // address, which OpenSSL would otherwise reject.
    SSL_set_mode(_session.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (!_host.empty())
        SSL_set_tlsext_host_name(_session.get(), _host.c_str());
    return ContinueSSL();
}

int CustomOpenSSLAdapter::ContinueSSL() {
    ERR_clear_error(); // An old entry would turn "try again" into a failure.
    const int result = SSL_connect(_session.get());
    switch (SSL_get_error(_session.get(), result)) {
    case SSL_ERROR_NONE:
        Log::getInstance()->writeLog(Log::LOG_DEBUG, "TLS", "SSL Version %s %s", SSL_get_version(_session.get()),
                                     SSL_get_cipher_name(_session.get()));
        if (!SSLPostConnectionCheck()) {
            _failure = refusalOfCertificate();
            return -1;
        }
        // Must change before the signal, or a slot that sends at once would be refused with
        // EWOULDBLOCK.
        _phase = Phase::Connected;
        SignalConnectEvent();
        return 0;
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        // Not a failure: the next socket event continues the handshake through onReady.
        return 0;
    default:
        _failure = handshakeFailure();
        // SSL_connect can fail with 0, which the callers would take for success, so that becomes
        // -1.
        return result != 0 ? result : -1;
    }
}

// CreateContext sets no verify mode, and by default an OpenSSL client finishes the handshake even
// on a bad chain, so the certificate is judged here. An empty host is refused. The certificate
// must be asked for separately, because the verify result is also X509_V_OK when the peer sent
// none.
bool CustomOpenSSLAdapter::SSLPostConnectionCheck() const {
    X509* certificate = SSL_get0_peer_certificate(_session.get());
    return certificate && !_host.empty() && X509_check_host(certificate, _host.data(), _host.size(), 0, nullptr) == 1 &&
           SSL_get_verify_result(_session.get()) == X509_V_OK;
}

std::string CustomOpenSSLAdapter::refusalOfCertificate() const {
    if (!SSL_get0_peer_certificate(_session.get()))
        return "the server sent no certificate";
    const long verified = SSL_get_verify_result(_session.get());
    // The chain comes first: a name on a certificate that nobody vouches for means nothing.
    const long cause = verified != X509_V_OK ? verified : X509_V_ERR_HOSTNAME_MISMATCH;
    return std::string("certificate verify failed: ") + X509_verify_cert_error_string(cause);
}

std::string CustomOpenSSLAdapter::handshakeFailure() const {
    // The error queue is empty when the peer just closes the connection; the reason is then null.
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    return std::string("TLS handshake failed: ") + (reason ? reason : "the connection ended");
}

// Leaves `_failure` alone, so the reason outlives the session it was read from.
void CustomOpenSSLAdapter::Error(int code, bool raiseClose) {
    Cleanup();
    _phase = Phase::Error;
    SetError(code);
    if (raiseClose)
        SignalCloseEvent(code);
}

void CustomOpenSSLAdapter::Cleanup() {
    _session.reset();
    _context.reset();
    _readNeedsWrite = false;
    _writeNeedsRead = false;
}

int CustomOpenSSLAdapter::Send(const void* data, std::size_t size) {
    if (_phase == Phase::None)
        return SSLAdapter::Send(data, size);
    if (refusesData())
        return -1;
    if (size == 0)
        return 0;
    ERR_clear_error();
    return finishTransfer(SSL_write(_session.get(), data, clampedSize(size)), SSL_ERROR_WANT_READ, _writeNeedsRead);
}

int CustomOpenSSLAdapter::Recv(void* buffer, std::size_t size) {
    if (_phase == Phase::None)
        return SSLAdapter::Recv(buffer, size);
    if (refusesData())
        return -1;
    if (size == 0)
        return 0;
    ERR_clear_error();
    return finishTransfer(SSL_read(_session.get(), buffer, clampedSize(size)), SSL_ERROR_WANT_WRITE, _readNeedsWrite);
}

bool CustomOpenSSLAdapter::refusesData() {
    // In phase Error the code stored earlier is kept, so the caller doesn't mistake a dead session
    // for one to retry.
    if (_phase == Phase::Wait || _phase == Phase::Connecting)
        SetError(EWOULDBLOCK);
    return _phase != Phase::Connected;
}

int CustomOpenSSLAdapter::finishTransfer(int result, int crossedError, bool& crossed) {
    const int error = SSL_get_error(_session.get(), result);
    // Notes that the transfer waits for the opposite direction. If SSL_write wants to read,
    // `_writeNeedsRead` is set, and the next read event raises the write event first and then its
    // own. Each new transfer sets the flag afresh.
    crossed = error == crossedError;
    switch (error) {
    case SSL_ERROR_NONE:
        return result;
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
    case SSL_ERROR_ZERO_RETURN:
        SetError(EWOULDBLOCK);
        return -1;
    default:
        Error(result != 0 ? result : -1, false);
        return -1;
    }
}

int CustomOpenSSLAdapter::Close() {
    Cleanup();
    // A restartable adapter goes back to waiting, so the next connect event starts a new handshake
    // with the same host. Otherwise it passes data through as a plain socket does.
    _phase = _restartable ? Phase::Wait : Phase::None;
    return SSLAdapter::Close();
}

Socket::State CustomOpenSSLAdapter::GetState() const {
    const State state = SSLAdapter::GetState();
    const bool shakingHands = _phase == Phase::Wait || _phase == Phase::Connecting;
    // A connected socket is reported as still connecting until the handshake is over, as data
    // would be refused before that.
    return state == State::Connected && shakingHands ? State::Connecting : state;
}

void CustomOpenSSLAdapter::OnConnectEvent() {
    // In phase Wait the event is held back, and ContinueSSL raises it once TLS is up.
    if (_phase != Phase::Wait)
        SignalConnectEvent();
    else if (const int error = BeginSSL())
        Error(error, true);
}

void CustomOpenSSLAdapter::OnReadEvent() {
    onReady(SignalReadEvent, SignalWriteEvent, _writeNeedsRead);
}

void CustomOpenSSLAdapter::OnWriteEvent() {
    onReady(SignalWriteEvent, SignalReadEvent, _readNeedsWrite);
}

void CustomOpenSSLAdapter::onReady(sigslot::signal<>& event, sigslot::signal<>& otherEvent, bool otherWaits) {
    // During the handshake both kinds of event just move it on and are not passed to the user. In
    // phases Wait and Error they are dropped.
    if (_phase == Phase::Connecting) {
        if (const int error = ContinueSSL())
            Error(error, true);
    } else if (_phase == Phase::None || _phase == Phase::Connected) {
        if (otherWaits)
            otherEvent();
        event();
    }
}

} // namespace talk_base
