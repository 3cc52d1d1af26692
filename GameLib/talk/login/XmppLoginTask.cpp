/*
 * Logs in as a state machine that the engine feeds with elements. The first run writes everything
 * without waiting for the server: TLS if wanted, the stream header and the PLAIN login element.
 * Then it awaits one header and one result. Success binds the JID and sends the stanzas held back
 * meanwhile, failure is signalled to the engine, and both end in Done, after which the engine
 * deletes the task.
 */
#include "talk/login/XmppLoginTask.h"

#include "talk/login/XmppEngineImpl.h"
#include "xmpp/Constants.h"

#include <utility>

namespace buzz {
namespace {

using Error = XmppEngine::Error;

// The first match wins, and a failure that names none of these three reasons counts as
// Unauthorized.
Error reasonOfFailure(const XmlElement& failure) {
    if (failure.hasChild(QN_MISSING_USERNAME))
        return Error::MissingUsername;
    if (failure.hasChild(QN_SASL_TLS_NOT_SUPPORTED))
        return Error::TlsNotSupported;
    if (failure.hasChild(QN_SASL_USE_TLS))
        return Error::TlsRequired;
    return Error::Unauthorized;
}

} // namespace

void XmppLoginTask::IncomingStanza(const XmlElement* element, bool isStart) {
    _incoming = element;
    _isStart = isStart;
    // Steps until one has to wait. With TLS, a first call with null passes Start, TlsStart and
    // Authenticate and stops at AwaitHeader.
    while (Advance()) {
    }
    // The element belongs to the caller, so no pointer to it may stay behind.
    _incoming = nullptr;
}

bool XmppLoginTask::Advance() {
    switch (_step) {
    case Step::Start:
        _engine.resetParser();
        if (_engine._options.useTls) {
            _step = Step::TlsStart;
            return true;
        }
        _engine.InternalSendStart(_engine.user().domain());
        _step = Step::Authenticate;
        return true;
    case Step::TlsStart:
        // The header waits in the socket's buffer until the handshake is done.
        _engine.startTls();
        _engine.InternalSendStart(_engine.user().domain());
        _step = Step::Authenticate;
        return true;
    case Step::Authenticate:
        _step = authenticate();
        return true;
    case Step::AwaitHeader:
    case Step::AwaitResult:
        // Takes the element out and then stops the loop, so the header and the result each need a
        // call of their own.
        if (const XmlElement* element = std::exchange(_incoming, nullptr))
            _step = _step == Step::AwaitHeader ? readHeader(*element) : readResult(*element);
        return false;
    case Step::Done:
        break;
    }
    return false;
}

XmppLoginTask::Step XmppLoginTask::authenticate() {
    // PLAIN is asked for outright, as no list of mechanisms is awaited. A missing handler,
    // mechanism or first element ends the login with Error::Auth.
    _mechanism = _engine._saslHandler ? _engine._saslHandler->CreateSaslMechanism(kPlainMechanism) : nullptr;
    const std::optional<XmlElement> login = _mechanism ? _mechanism->StartSaslAuth() : std::nullopt;
    if (!login)
        return fail(Error::Auth);
    _engine.InternalSendStanza(*login);
    return Step::AwaitHeader;
}

XmppLoginTask::Step XmppLoginTask::readHeader(const XmlElement& element) {
    if (_isStart && HandleStartStream(element))
        return Step::AwaitResult;
    // A header without an id, or with a version other than "1.0", ends up as Version unless it
    // carries the not-authorized child.
    return fail(element.hasChild(QN_SASL_NOT_AUTHORIZED) ? Error::Unauthorized : Error::Version);
}

XmppLoginTask::Step XmppLoginTask::readResult(const XmlElement& element) {
    if (!element.is(QN_SASL_SUCCESS))
        return fail(reasonOfFailure(element));
    // The flush sends only in state Open, so binding has to come first.
    _engine.SignalBound(Jid(element.childText(QN_SASL_JID)));
    FlushQueuedStanzas();
    return Step::Done;
}

// Stanzas queued so far are not sent; they are destroyed with the task.
XmppLoginTask::Step XmppLoginTask::fail(Error error) {
    _engine.SignalError(error, 0);
    return Step::Done;
}

bool XmppLoginTask::HandleStartStream(const XmlElement& element) {
    if (!element.is(QN_STREAM_STREAM) || element.attr(QN_XMLNS) != NS_CLIENT || element.attr(QN_VERSION) != "1.0" ||
        !element.hasAttr(QN_ID))
        return false;
    _streamId = element.attr(QN_ID);
    return true;
}

bool XmppLoginTask::HandleFeatures(const XmlElement& element) {
    if (!element.is(QN_STREAM_FEATURES))
        return false;
    _features = element;
    return true;
}

void XmppLoginTask::FlushQueuedStanzas() {
    // Whoever heard of the success may have disconnected already, and nothing may follow the closing tag.
    if (_engine.state() == XmppEngine::State::Open) {
        for (const XmlElement& stanza : _queued)
            _engine.InternalSendStanza(stanza);
    }
    _queued.clear();
}

} // namespace buzz
