#include "xmpp/XmppTask.h"

namespace buzz {
namespace {

bool isIqWithId(const XmlElement* stanza, std::string_view id) {
    return stanza && stanza->is(QN_IQ) && stanza->attr(QN_ID) == id;
}

} // namespace

XmppTask::XmppTask(XmppSession* session, HandlerLevel level)
    : Task(session ? &session->runner() : nullptr), _session(session), _level(level) {}

XmlElement XmppTask::MakeIq(std::string_view type, const Jid& to, std::string_view id) {
    XmlElement iq(QN_IQ);
    if (!type.empty())
        iq.setAttr(QN_TYPE, type);
    if (!to.empty())
        iq.setAttr(QN_TO, to.Str());
    if (!id.empty())
        iq.setAttr(QN_ID, id);
    return iq;
}

bool XmppTask::MatchResponseIqFromArbitrary(const XmlElement* stanza, const Jid& sender, std::string_view id) {
    return isIqWithId(stanza, id) && (sender.empty() || Jid(stanza->attr(QN_FROM)) == sender);
}

bool XmppTask::MatchResponseIqFromServer(const XmlElement* stanza, std::string_view id) const {
    if (!isIqWithId(stanza, id))
        return false;
    if (stanza->attr(QN_FROM).empty())
        return true;
    const Jid from(stanza->attr(QN_FROM));
    if (!_session || from.empty())
        return false;
    const Jid& me = _session->jid();
    return from == me.bare() || from == Jid({}, me.domain());
}

XmppReturnStatus XmppTask::SendStanza(const XmlElement& stanza) {
    return _session && !isDone() ? _session->SendStanza(stanza) : XmppReturnStatus::BadState;
}

void XmppTask::QueueStanza(const XmlElement* stanza) {
    _queue.push_back(*stanza);
    Wake();
}

std::optional<XmlElement> XmppTask::NextStanza() {
    if (_queue.empty())
        return std::nullopt;
    std::optional<XmlElement> oldest = std::move(_queue.front());
    _queue.pop_front();
    return oldest;
}

void XmppTask::OnStarted() {
    _session->handlers().add(this, _level);
    _session->SignalDisconnected.connect(this, &XmppTask::OnDisconnect);
}

void XmppTask::Stop() {
    _session->handlers().remove(this);
}

} // namespace buzz
