/*
 * Drives the tasks through their states. A plain task sends its packet and is done; a request
 * sends it and then blocks until HandleStanza() notes the reply or the timeout ends it. A listener
 * reports each push within HandleStanza() and leaves the acknowledgement to its next step, passed
 * on through the stanza queue.
 */
#include "protocol/IqTasks.h"

#include "protocol/Fields.h"

namespace buzz {

wire::FieldWriter StanzaTask::KeepQuery(XmlElement iq, std::string_view ns) {
    return wire::FieldWriter(Keep(std::move(iq)).add({ns, "query"}));
}

// False as well when no packet was built, so a task started too early ends in an error.
bool StanzaTask::SendPacket() {
    return _packet && SendStanza(*_packet) == XmppReturnStatus::Ok;
}

StanzaTask::State StanzaTask::ProcessStart() {
    return SendPacket() ? kDone : kError;
}

IqRequestTask::IqRequestTask(XmppSession* client, HandlerLevel level) : StanzaTask(client, level) {
    setTimeout(kTimeout);
}

// A counter at 4 gives the tag followed by 4 and is left at 5. Replies are matched by id, so
// requests that wait together need different ones.
std::string IqRequestTask::CountedId(std::string_view tag, unsigned& counter) {
    return std::string(tag) + std::to_string(counter++);
}

bool IqRequestTask::HandleStanza(const XmlElement* stanza) {
    // The task lives on until its next step, and one read may bring the same reply twice.
    if (_answered || !packet() || !IsReply(stanza))
        return false;
    // The flag and the wake-up come before Signal(), so the task ends even if reading the reply
    // throws.
    _answered = true;
    Wake();
    Signal(stanza);
    return true;
}

bool IqRequestTask::IsReply(const XmlElement* stanza) const {
    return MatchResponseIqFromArbitrary(stanza, Jid(), packet()->attr(QN_ID));
}

IqRequestTask::State IqRequestTask::ProcessStart() {
    return SendPacket() ? kResponse : kError;
}

IqRequestTask::State IqRequestTask::ProcessResponse() {
    return _answered ? kDone : kBlocked;
}

IqRequestTask::State IqRequestTask::OnTimeout() {
    SignalTaskTimeout(this);
    return kDone;
}

IqPushTask::IqPushTask(XmppSession* client, const QName& watched)
    : XmppTask(client, HandlerLevel::Type), _watched(watched) {}

wire::Fields IqPushTask::QueryOf(const XmlElement* iq) const {
    return {iq->child(_watched), _watched.ns};
}

bool IqPushTask::HandleStanza(const XmlElement* stanza) {
    if (!IsPush(stanza))
        return false;
    // Queued before Signal(), so that an exception there can't cost the acknowledgement. Other
    // types are reported but never queued.
    if (wire::isSet(stanza)) {
        // The acknowledgement needs only the envelope, which spares copying a whole snapshot.
        XmlElement envelope(QN_IQ);
        for (const QName& attribute : {QN_FROM, QN_ID}) {
            if (stanza->hasAttr(attribute))
                envelope.setAttr(attribute, stanza->attr(attribute));
        }
        QueueStanza(&envelope);
    }
    Signal(stanza);
    return true;
}

bool IqPushTask::IsPush(const XmlElement* stanza) const {
    return stanza && stanza->is(QN_IQ) && stanza->hasChild(_watched);
}

IqPushTask::State IqPushTask::ProcessStart() {
    const std::optional<XmlElement> push = NextStanza();
    if (!push)
        return kBlocked;
    SendResponseToServer(*push);
    // Going back to the start drains the queue: two waiting pushes are both acknowledged before
    // the task blocks.
    return kStart;
}

void IqPushTask::SendResponseToServer(const XmlElement& push) {
    XmlElement response(QN_IQ);
    response.setAttr(QN_TYPE, STR_RESULT);
    if (push.hasAttr(QN_FROM))
        response.setAttr(QN_TO, push.attr(QN_FROM));
    response.setAttr(QN_ID, push.attr(QN_ID));
    SendStanza(response);
}

} // namespace buzz
