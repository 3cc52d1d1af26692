// The session's states, its time-outs, and what follows from its end.
#include "talk/session/Internals.h"

#include "model/records/ProductRecords.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/device/DeviceHelper.h"

#include <algorithm>
#include <typeinfo>

using namespace session;

namespace {

using Error = CJabber::Error;

buzz::Status availableAs(const buzz::Jid& jid) {
    buzz::Status status;
    status.jid = jid;
    status.available = true;
    status.show = buzz::Status::Show::Online;
    status.text = "Available";
    status.knowsCapabilities = true;
    status.version = "1.0.0.67";
    return status;
}

/// A server that refuses the login is alive, and another one would answer the same.
bool blamesAddress(Error error, bool wasOpen) {
    if (error == Error::Unauthorized || error == Error::Tls)
        return false;
    return wasOpen || (error != Error::Stream && error != Error::Version);
}

/// When to connect again after an attempt that began at `startedAt`, and that was due no sooner than `wasDue`.
base::Clock::Duration nextAttemptAfter(Error error, base::Clock::Duration startedAt, base::Clock::Duration wasDue) {
    // A request for the other transport is met at once, but not twice running: the settings may rule that one out.
    if (error == Error::TlsNotSupported || error == Error::TlsRequired)
        return std::max(startedAt, wasDue + CJabber::kRetryInterval);
    return startedAt + CJabber::kRetryInterval;
}

std::string streamErrorText(const buzz::XmppClient* client) {
    if (const buzz::XmlElement* streamError = client ? client->GetStreamError() : nullptr) {
        for (const buzz::XmlElement& child : streamError->children()) {
            if (child.name().local == "text")
                return child.text();
        }
    }
    return "XMPP stream error";
}

} // namespace

std::string CJabber::GetErrorStr(Error error) {
    switch (error) {
    case Error::None:
        return {};
    case Error::Xml:
        return "Malformed XML or encoding error";
    case Error::Stream:
        return streamErrorText(getXmppClient());
    case Error::Version:
        return "XMPP version error";
    case Error::Unauthorized:
        return "User is not authorized (Check your username and password)";
    case Error::Tls:
        return "TLS could not be negotiated";
    case Error::Auth:
        return "Authentication could not be negotiated";
    case Error::Bind:
        return "Resource or session binding could not be negotiated";
    case Error::ConnectionClosed:
        return "Connection closed by output handler.";
    case Error::DocumentClosed:
        return "Closed by </stream:stream>";
    case Error::Socket:
        return "Socket error";
    case Error::TlsNotSupported:
    case Error::TlsRequired:
        return "TLS Not supported try plain";
    default:
        return "Unknown error";
    }
}

void CJabber::OnStateChange(State state) {
    if (!isMainThreadActive())
        return logDebug(kLogTag, "OnStateChange Returning As MainThread is cleaning up");
    if (_connection->closed)
        return;

    switch (state) {
    case State::Start:
        _state = state;
        logDebug(kStateLogTag, "Connecting...");
        post(MSG_CONNECT_TIMEOUT, {}, kConnectTimeout);
        return reportState([this] { SignalStateChange(); });
    case State::Opening:
        return onOpening();
    case State::Open:
        return onOpen();
    case State::Closed:
        return onClosed();
    case State::None:
        _state = state;
    }
}

void CJabber::reportState(std::function<void()> report) {
    PostToMain(boundTo(_connection->lifetime(), std::move(report)));
}

void CJabber::onOpening() {
    _state = State::Opening;
    logDebug(kStateLogTag, "Logging in...");
    InitListeners();
    _connection->thread.Clear(this, MSG_CONNECT_TIMEOUT);
    post(MSG_LOGIN_TIMEOUT, {}, kLoginTimeout);
    reportState([this] { SignalStateChange(); });
}

void CJabber::onOpen() {
    _connection->status = availableAs(getXmppClient()->jid());
    {
        const std::lock_guard lock(_mutex);
        _boundJid = _connection->status.jid;
        _state = State::Open;
        _lastFailure.clear();
    }
    _connection->thread.Clear(this, MSG_CONNECT_TIMEOUT);
    _connection->thread.Clear(this, MSG_LOGIN_TIMEOUT);
    InitPresence();
    logDebug(kStateLogTag, "Logged In...");
    _relogin = true;
    reportState([this, handleLoggedIn = boundTo(_connection->lifetime(), [this] { HandleLoggedIn(); })]() mutable {
        SignalStateChange();
        SignalLoggedIn();
        handleLoggedIn(); // Unless a receiver has cleared the session.
    });
}

void CJabber::onClosed() {
    _connection->closed = true;
    const bool wasOpen = IsLoggedIn();
    {
        // Neither open nor logged out until the main thread has heard, so that it neither sends nor logs in meanwhile.
        const std::lock_guard lock(_mutex);
        _state = State::Start;
    }
    _connection->thread.Clear(this);

    int subcode = 0;
    const Error error = getXmppClient()->GetError(&subcode);
    logDebug(kStateLogTag, "Logged Out...  " + GetErrorStr(error));
    if (!wasOpen)
        reportFailure(failureOfAttempt());

    if (!_keepAddress && blamesAddress(error, wasOpen)) {
        dropServerAddress();
        // The game answers this with a new login. One that fails at once, as a failed look-up does, would spin.
        if (!wasOpen)
            _earliestConnect = nextAttemptAfter(error, _connection->startedAt, _earliestConnect);
    }

    reportState([this, error, subcode] {
        HandleLoggedOut();
        _state = State::Closed;
        SignalStateChange();
        SignalLoggedOut(static_cast<int>(error), subcode, _relogin);
    });
}

void CJabber::dropServerAddress() {
    talk_base::SocketAddress::RemoveCachedHost(std::exchange(_connection->server, {}));
    _relogin = false;
    if (talk_base::SocketAddress::CacheSize() == 0)
        reportState([this] { SignalCheckForMaintenance(); });
}

void CJabber::OnPingmeBackFailed(buzz::XmppTask* task) {
    if (task)
        emitOnMain(SignalTaskTimedOut, std::string(typeid(*task).name()));
    OnStateChange(State::Closed);
}

void CJabber::HandleLoggedIn() {
    // Fills the bridge's caches, for the receipts.
    ulmek::DeviceHelper* device = ulmek::DeviceHelper::getInstance();
    device->getAndroidId();
    device->getDeviceOEM();
    device->getOperator();
    device->getDeviceModel();

    LoginNotify();
    ulmek::IAPurchaser::GetInstance()->AddInAppListener(this);
    ulmek::AnalyticsHandler::getInstance()->setSessionStartTime();
    initDataStore();
}

void CJabber::HandleLoggedOut() {
    _friendStore.ClearStore();
    _loginType = LoginType::None;
    ulmek::IAPurchaser::GetInstance()->RemoveInAppListener(this);
    _products.reset();
}
