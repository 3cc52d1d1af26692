// The controller's life, its network thread, and the messages that reach that thread.
#include "talk/session/Internals.h"

#include "model/records/ProductRecords.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHooks.h"
#include "talk/net/XmppSocket.h"
#include "xmpp/Time.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace session;

// Null settings leave the current instance in place. Otherwise the old one is destroyed before the
// new one is built, because its destructor resets the session hooks that the new constructor
// installs.
void CJabber::init(std::unique_ptr<buzz::XmppClientSettings> settings) {
    if (!settings)
        return;
    destruct();
    // Not a static owner: at exit, what the destructor needs may be gone.
    m_jabber = new CJabber(std::move(settings));
}

CJabber* CJabber::getInstance() {
    if (!m_jabber)
        throw JabberException();
    return m_jabber;
}

void CJabber::destruct() {
    std::unique_ptr<CJabber>(m_jabber).reset();
    m_jabber = nullptr; // Only now, since what the destructor stops may ask for the instance.
}

CJabber::CJabber(std::unique_ptr<buzz::XmppClientSettings> settings) : _settings(std::move(settings)) {
    srand48(talk_base::Time());
    talk_base::InitializeSSL();
    if (_settings->app_name.empty())
        _settings->app_name = ulmek::DeviceHelper::getInstance()->getAppName();

    const auto token = [this] {
        const std::lock_guard lock(_mutex);
        return std::string(_token.reveal());
    };
    ulmek::setSessionHooks({.userId = [this] { return GetMyJid().Str(); },
                            .token = token,
                            .setPushToken = std::bind_front(&CJabber::SetPushToken, this)});

    PostToMain(whileAlive([] {
        ulmek::AnalyticsHandler::getInstance()->initialize();
        ulmek::DeviceHelper::getInstance()->SetNetworkChangeListener(&CJabber::OnNetworkChanged);
    }));
    InstallNotify();
}

CJabber::~CJabber() {
    // Dropped first, since the hooks point into this object, which the next steps take apart.
    ulmek::setSessionHooks({});
    Clear(false);
    ulmek::IAPurchaser::Destruct();
    ulmek::AnalyticsHandler::getInstance()->stop();
}

// Addresses found on the previous network may not hold on the new one, so the cached ones are
// forgotten.
void CJabber::OnNetworkChanged(bool) {
    talk_base::SocketAddress::clearCache();
}

// The state is read once into a local, so both comparisons see the same value even if it changes
// meanwhile.
bool CJabber::IsLoggedOut() const {
    const State state = _state;
    return state == State::None || state == State::Closed;
}

bool CJabber::IsLoggingIn() const {
    const State state = _state;
    return state == State::Start || state == State::Opening;
}

// Tells whether the connection's network thread is available: Init sets _thread and Clear nulls
// it.
bool CJabber::isMainThreadActive() const {
    const std::lock_guard lock(_mutex);
    return _thread != nullptr;
}

buzz::Jid CJabber::GetMyJid() const {
    const std::lock_guard lock(_mutex);
    return IsLoggedIn() ? _boundJid : buzz::Jid();
}

void CJabber::Init() {
    _connection = std::make_unique<Connection>();
    buzz::XmppClient* client = _connection->pump->client();
    client->SignalStateChange.connect(this, &CJabber::OnStateChange);
    _connection->liveSession.emplace(*client, std::bind_front(&CJabber::OnPingmeBackFailed, this));
    iXmppClient = client;

    // Published last: while _thread is null the posting methods drop their messages, so none
    // reaches a half-built connection.
    const std::lock_guard lock(_mutex);
    _thread = &_connection->thread;
}

// The order matters. Nulling _thread under the lock stops new posts, and Clear on the thread
// removes those still queued for this object. MSG_CLEAR then makes the network thread release the
// client itself, and only after that is the thread stopped and the connection destroyed.
void CJabber::Clear(bool relogin) {
    {
        const std::lock_guard lock(_mutex);
        _thread = nullptr;
    }
    if (_connection) {
        _connection->thread.Clear(this);
        _connection->thread.Send(this, MSG_CLEAR);
        _connection->thread.Stop();
        _connection.reset();
    }
    // Set before the new login, because connect does nothing unless the state counts as logged
    // out.
    _state = State::None;
    if (relogin)
        DoNormalLogin();
}

// The lock is held during the post, so Clear can't take the thread away between the check and the
// call. Without a thread the message is dropped silently.
void CJabber::post(MessageId id, std::any data, std::chrono::milliseconds delay) {
    const std::lock_guard lock(_mutex);
    if (_thread)
        _thread->PostDelayed(delay, this, id, std::move(data));
}

// True means only that the message was queued; the login may have ended by the time it is handled.
bool CJabber::postWhileOpen(MessageId id, std::any data) {
    const std::lock_guard lock(_mutex);
    if (!_thread || !IsLoggedIn())
        return false;
    _thread->Post(this, id, std::move(data));
    return true;
}

void CJabber::StartNotifierTask(std::function<void()> closure) {
    const std::lock_guard lock(_mutex);
    if (!_thread || !IsLoggedIn())
        return;
    // The message carries no closure: each MSG_RUN_CLOSURE runs the oldest one in the queue, so
    // they run in the order they were added.
    _closures.push_back(std::move(closure));
    _thread->Post(this, MSG_RUN_CLOSURE);
}

void CJabber::OnMessage(talk_base::Message* message) {
    if (message->id == MSG_CLEAR)
        return releaseClient();
    // Once MSG_CLEAR has been handled the pump is gone, and a message that still arrives is
    // ignored.
    if (!_connection->pump)
        return;

    switch (message->id) {
    case MSG_CONNECT:
        return connect();
    case MSG_DISCONNECT:
        return disconnect();
    case MSG_POLL:
        _connection->pump->PollTasks();
        // Each poll posts the next one. The chain ends when Clear has nulled _thread, since post
        // then does nothing.
        return post(MSG_POLL, {}, kPollInterval);
    case MSG_CONNECT_TIMEOUT:
        // Stored before the state change, so the reason is already there when OnStateChange runs.
        _connection->timedOut = fmt::format("connection timed out after {} s", kConnectTimeout.count());
        return OnStateChange(State::Closed);
    case MSG_LOGIN_TIMEOUT:
        _connection->timedOut = fmt::format("login timed out after {} s", kLoginTimeout.count());
        return OnStateChange(State::Closed);
    case MSG_RUN_CLOSURE:
        return runOldestClosure();
    default:
        return startRequest(*message);
    }
}

void CJabber::connect() {
    if (!IsLoggedOut())
        return;
    Connection& connection = *_connection;
    connection.closed = false;
    connection.timedOut.clear();
    connection.startedAt = base::Clock::monotonic();
    OnStateChange(State::Start);

    talk_base::SocketAddress& address = connection.settings.server;
    const std::optional<talk_base::DNSCache> cached = talk_base::SocketAddress::next(address.hostname());
    if (cached)
        logDebug(kLogTag, "jabber " + cached->host + " resolved to " + cached->ip.Str() + "\n");
    connection.server = cached.value_or(talk_base::DNSCache());
    // Set before the socket is made, because the XmppSocket constructor calls ResolveIP on this
    // same address.
    address.SetIP(connection.server.ip);
    auto socket = std::make_unique<XmppSocket>(&connection.settings);
    // The client doesn't hear of a refused connection or certificate, whose attempt only a time-out ends: the reason
    // is told at once.
    socket->SignalCloseEvent.connect([this, &closed = *socket](int) { onSocketClosed(closed.failure()); });
    connection.pump->DoLogin(connection.settings, std::move(socket));
}

// When logged out there is no stream for the pump to close, so Closed is reported directly.
void CJabber::disconnect() {
    if (IsLoggedOut())
        OnStateChange(State::Closed);
    else
        _connection->pump->DoDisconnect();
}

void CJabber::runOldestClosure() {
    std::unique_lock lock(_mutex);
    if (_closures.empty())
        return;
    const std::function<void()> closure = std::move(_closures.front());
    _closures.pop_front();
    // Released before the call, since the closure may itself use post or StartNotifierTask, which
    // lock the same mutex.
    lock.unlock();
    closure();
}

void CJabber::releaseClient() {
    decltype(_closures) dropped; // What they hold is released outside the lock.
    {
        const std::lock_guard lock(_mutex);
        dropped.swap(_closures);
    }
    iXmppClient = nullptr;
    // Goes before the pump, because it was built on the client that the pump owns.
    _connection->liveSession.reset();
    _connection->pump.reset();
}
