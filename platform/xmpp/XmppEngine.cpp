#include "xmpp/XmppEngine.h"

#include "xmpp/Constants.h"
#include "xmpp/ExceptionGuard.h"
#include "xmpp/XmppTask.h"

#include <utility>

namespace buzz {

template <class Work>
void XmppEngine::call(Work work) {
    ++_callDepth;
    talk_base::runGuarded(work);
    if (--_callDepth == 0)
        finishCall();
}

void XmppEngine::finishCall() {
    if (!_output.empty())
        _host.WriteOutput(std::exchange(_output, {}));
    if (_state == State::Closed && !std::exchange(_closeReported, true)) {
        _host.CloseConnection();
        enter(State::Closed);
    }
}

void XmppEngine::enter(State state) {
    _state = state;
    talk_base::runGuarded([&] { _host.OnStateChange(state); });
}

XmppReturnStatus XmppEngine::Connect() {
    if (_state != State::Start)
        return XmppReturnStatus::BadState;
    call([this] {
        enter(State::Opening);
        if (_state == State::Opening)
            offerToLogin(nullptr, false);
    });
    return XmppReturnStatus::Ok;
}

void XmppEngine::HandleInput(std::string_view bytes) {
    if (_state != State::Opening && _state != State::Open)
        return;
    call([&] {
        const XmlStreamParser::Batch batch = _parser.feed(bytes);
        if (batch.header)
            offerToLogin(&*batch.header, true);
        for (const XmlElement& stanza : batch.stanzas) {
            if (_state != State::Closed)
                receive(stanza);
        }
        if (!batch.error.empty())
            SignalError(Error::Xml, 0);
        if (batch.ended)
            SignalError(Error::DocumentClosed, 0);
    });
}

void XmppEngine::receive(const XmlElement& stanza) {
    if (stanza.is(QN_STREAM_ERROR)) {
        _streamError = stanza;
        return SignalError(Error::Stream, 0);
    }
    if (offerToLogin(&stanza, false) || _handlers.dispatch(stanza))
        return;
    const std::string& type = stanza.attr(QN_TYPE);
    if (stanza.is(QN_IQ) && (type == STR_GET || type == STR_SET))
        refuse(stanza);
}

// Every request must be answered (RFC 6120, 8.2.3). Anything else that nobody takes is dropped.
void XmppEngine::refuse(const XmlElement& request) {
    XmlElement reply = XmppTask::MakeIq(STR_ERROR, Jid(request.attr(QN_FROM)), request.attr(QN_ID));
    reply.add(QN_ERROR).setAttr(QN_TYPE, "cancel").add(QN_STANZA_FEATURE_NOT_IMPLEMENTED);
    SendStanza(reply);
}

XmppReturnStatus XmppEngine::SendStanza(const XmlElement& stanza) {
    if (_state == State::Closed)
        return XmppReturnStatus::BadState;
    if (!holdForLogin(stanza))
        call([&] { stanza.appendTo(_output); });
    return XmppReturnStatus::Ok;
}

void XmppEngine::Disconnect() {
    call([this] {
        if (_state == State::Open)
            _output += "</stream:stream>";
        SignalError(Error::None, 0);
    });
}

void XmppEngine::SignalBound(const Jid& jid) {
    if (_state != State::Opening)
        return;
    _boundJid = jid;
    call([this] { enter(State::Open); });
}

void XmppEngine::SignalError(Error error, int subcode) {
    if (_state == State::Closed)
        return;
    // The host hears of it when the outermost call returns, after the last bytes have gone out.
    call([&] {
        _error = error;
        _subcode = subcode;
        _state = State::Closed;
    });
}

} // namespace buzz
