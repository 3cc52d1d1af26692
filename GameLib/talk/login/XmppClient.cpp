/*
 * Runs one login connection as a task. Connect ties the socket and the engine together through
 * Private; the task's steps then choose the SASL handler, wait for an optional pre-login and
 * connect the socket. From there the socket's events drive the engine: a connection starts it,
 * bytes are fed to it, a close becomes an error, and its output goes back to the socket. When the
 * engine closes, the task is woken, and its next run releases the socket and ends.
 */
#include "talk/login/XmppClient.h"

#include "talk/login/XmppEngineImpl.h"

namespace buzz {
namespace {

constexpr std::size_t kReadBytes = 4096;

} // namespace

class XmppClient::Private : public XmppEngine::Host, public sigslot::has_slots<> {
public:
    explicit Private(XmppClient& client) : _client(client) {}
    // Runs while `engine` still exists. By member order the engine would be destroyed before the
    // socket, whose slots use it.
    ~Private() override { releaseSocket(); }

    // The slots look up `engine` when they run, so it may still be null here, but it must exist
    // before the first socket event.
    void adopt(std::unique_ptr<AsyncSocket> newSocket) {
        socket = std::move(newSocket);
        socket->SignalConnected.connect(this, [this] { engine->Connect(); });
        socket->SignalRead.connect(this, &Private::readAll);
        socket->SignalClosed.connect(
            this, [this] { engine->SignalError(XmppEngine::Error::ConnectionClosed, socket->GetError()); });
    }

    /// The only way to end a TLS connection. Never from within one of the socket's events.
    void releaseSocket() {
        // Cut first, so that a socket which reports its end while being destroyed can't signal an
        // error to the engine.
        if (socket)
            socket->SignalClosed.disconnect(this);
        socket.reset();
    }

    void WriteOutput(std::string_view bytes) override { socket->Write(bytes); }
    void StartTls(const std::string& domain) override { socket->StartTls(domain); }
    void CloseConnection() override { socket->Close(); }

    void OnStateChange(XmppEngine::State state) override {
        if (state == XmppEngine::State::Closed) {
            // This may run inside one of the socket's events, where the socket must not be
            // released. Waking the task leaves that to Process.
            _client.Wake();
            _client.SignalDisconnected();
        }
        _client.SignalStateChange(state);
    }

    std::unique_ptr<AsyncSocket> socket;
    std::unique_ptr<XmppEngineImpl> engine;
    std::unique_ptr<PreXmppAuth> preAuth;
    talk_base::CryptString pass;
    std::string authCookie;
    talk_base::SocketAddress server;
    /// The server's name had no address, so nothing was connected.
    bool unresolved = false;
    bool allowPlain = false;
    std::string appName;
    ClientFacts facts;

private:
    void readAll() {
        char buffer[kReadBytes];
        std::size_t count = 0;
        // The state is checked before each read because HandleInput can close the engine; what is
        // still buffered then stays unread. 10000 waiting bytes may arrive as 4096, 4096 and 1808.
        while (engine->state() != XmppEngine::State::Closed && socket->Read(buffer, sizeof buffer, count))
            engine->HandleInput({buffer, count});
    }

    XmppClient& _client;
};

XmppClient::XmppClient(talk_base::TaskRunner& runner)
    : Task(&runner), XmppSession(runner), _private(std::make_unique<Private>(*this)) {}

XmppClient::~XmppClient() = default;

XmppReturnStatus XmppClient::Connect(const XmppClientSettings& settings, const std::string& lang,
                                     std::unique_ptr<AsyncSocket> socket, std::unique_ptr<PreXmppAuth> preAuth) {
    if (!socket)
        return XmppReturnStatus::BadArgument;
    // The engine is never reset, so a client serves one connection, and a second Connect is
    // refused even after the first has closed.
    if (_private->engine)
        return XmppReturnStatus::BadState;
    // Comes before the engine exists, so a slot that asks GetState() at this point still gets
    // None.
    SignalStateChange(XmppEngine::State::Start);

    _private->adopt(std::move(socket));
    _private->engine = XmppEngineImpl::Create(*_private, handlers(),
                                              {.user = Jid(settings.user, settings.host),
                                               .language = lang,
                                               .useTls = settings.use_tls,
                                               .tlsServerHostname = settings.host,
                                               .tlsServerDomain = settings.server.hostText()});
    _private->preAuth = std::move(preAuth);
    _private->pass = settings.pass;
    _private->authCookie = settings.auth_cookie;
    _private->server = settings.server;
    _private->allowPlain = settings.allow_plain;
    _private->appName = settings.app_name;
    _private->facts = ClientFacts::of(settings);
    return XmppReturnStatus::Ok;
}

XmppReturnStatus XmppClient::Disconnect() {
    if (!_private->engine)
        return XmppReturnStatus::BadState;
    _private->engine->Disconnect();
    return XmppReturnStatus::Ok;
}

const Jid& XmppClient::jid() const {
    // The function returns a reference, so without an engine it needs an object that outlives the
    // call.
    static const Jid nobody;
    return _private->engine ? _private->engine->boundJid() : nobody;
}

XmppReturnStatus XmppClient::SendStanza(const XmlElement& stanza) {
    return _private->engine ? _private->engine->SendStanza(stanza) : XmppReturnStatus::BadState;
}

XmppEngine::State XmppClient::GetState() const {
    return _private->engine ? _private->engine->state() : XmppEngine::State::None;
}

XmppEngine::Error XmppClient::GetError(int* subcode) const {
    if (subcode)
        *subcode = _private->engine ? _private->engine->subcode() : 0;
    return _private->engine ? _private->engine->error() : XmppEngine::Error::None;
}

const XmlElement* XmppClient::GetStreamError() const {
    return _private->engine ? _private->engine->streamError() : nullptr;
}

std::string XmppClient::connectionFailure() const {
    if (_private->unresolved)
        return "no address for the name";
    return _private->socket ? _private->socket->failure() : std::string();
}

std::string XmppClient::appName() const {
    return _private->appName;
}

std::string XmppClient::appVersion() const {
    return _private->facts.appVersion;
}

std::string XmppClient::platform() const {
    return _private->facts.platform;
}

std::string XmppClient::GetStateName(State state) const {
    switch (state) {
    case PRE_XMPP_LOGIN:
        return "PRE_XMPP_LOGIN";
    case START_XMPP_LOGIN:
        return "START_XMPP_LOGIN";
    default:
        return Task::GetStateName(state);
    }
}

XmppClient::State XmppClient::Process(State state) {
    // Checked ahead of the step: a close that came while the task was blocked ends it here,
    // whichever state it was in. So does running it before Connect, when there is no socket yet.
    if (!_private->socket || GetState() == XmppEngine::State::Closed) {
        _private->releaseSocket();
        return kDone;
    }
    switch (state) {
    case PRE_XMPP_LOGIN:
        return ProcessPreXmppLogin();
    case START_XMPP_LOGIN:
        return ProcessStartXmppLogin();
    default:
        return Task::Process(state);
    }
}

XmppClient::State XmppClient::ProcessStart() {
    Private& own = *_private;
    if (own.preAuth) {
        // Connected before the start, since a pre-login such as XmppAuth raises the signal inside
        // StartPreXmppAuth and a later slot would miss it.
        own.preAuth->SignalAuthDone.connect(this, &XmppClient::Wake);
        own.preAuth->StartPreXmppAuth(own.engine->user(), own.server, own.pass, own.authCookie);
    } else {
        own.engine->setSaslHandler(
            std::make_unique<PlainSaslHandler>(own.engine->user(), own.pass, own.allowPlain, own.facts));
    }
    // Both branches have handed the password on by now, so this copy needn't stay in memory for as
    // long as the client lives.
    own.pass.clear();
    return own.preAuth ? PRE_XMPP_LOGIN : START_XMPP_LOGIN;
}

XmppClient::State XmppClient::ProcessPreXmppLogin() {
    Private& own = *_private;
    // The step is simply run again after a wake, so one that comes too early does no harm.
    if (!own.preAuth->IsAuthDone())
        return kBlocked;
    if (!own.preAuth->IsAuthorized()) {
        if (own.preAuth->HadError())
            own.engine->SignalError(XmppEngine::Error::Auth, own.preAuth->GetError());
        else
            own.engine->SignalError(XmppEngine::Error::Unauthorized, 0);
        return kError;
    }
    // Has to be read before the next line, which moves `preAuth` away and leaves it null.
    own.authCookie = own.preAuth->GetAuthCookie();
    own.engine->setSaslHandler(std::move(own.preAuth));
    return START_XMPP_LOGIN;
}

XmppClient::State XmppClient::ProcessStartXmppLogin() {
    Private& own = *_private;
    own.server.ResolveIP(false, true);
    // The system would take 0.0.0.0, which a failed look-up leaves, to mean this machine.
    own.unresolved = own.server.ip().isUnspecified();
    if (own.unresolved || !own.socket->Connect(own.server)) {
        // Closes the engine without an error code of its own; the cause is to be read from
        // connectionFailure().
        own.engine->Disconnect();
        return kError;
    }
    // ProcessResponse blocks, so the task now stays idle until the engine closes, while the
    // socket's events do the work.
    return kResponse;
}

} // namespace buzz
