/*
 * Builds a request under a counted id and decides which stanza answers it, by the base class's
 * test and then the sender.
 */
#include "protocol/XmppNotifierTask.h"

#include "protocol/Addresses.h"
#include "protocol/Fields.h"
#include "protocol/LiveSession.h"

#include <typeinfo>

namespace buzz {

NotifierTaskBase::NotifierTaskBase(unsigned& idCounter)
    : IqRequestTask(LiveSession::client(), HandlerLevel::Type), _idCounter(idCounter) {
    if (LiveSession::TimeoutHandler onTimeout = LiveSession::timeoutHandler())
        SignalTaskTimeout.connect(std::move(onTimeout));
}

// typeid sees the dynamic type, so a call from a constructor would name the class under
// construction, not the final one.
std::string NotifierTaskBase::ClassName() const {
    return typeid(*this).name();
}

XmlElement& NotifierTaskBase::MakePacket(std::string_view type, const Jid& to) {
    return Keep(MakeIq(type, to, NextId()));
}

wire::FieldWriter NotifierTaskBase::MakeQuery(std::string_view type, const Jid& to, std::string_view ns) {
    return wire::FieldWriter(MakePacket(type, to).add({ns, "query"}));
}

bool NotifierTaskBase::IsReply(const XmlElement* stanza) const {
    if (!IqRequestTask::IsReply(stanza))
        return false;
    const std::string& sender = wire::senderOf(stanza);
    const Jid addressee(packet()->attr(QN_TO));
    // A reply from the very player addressed passes by the first half. An empty addressee is kept
    // out of that comparison, since a sender that parses to an empty Jid would equal it.
    return (!addressee.empty() && Jid(sender) == addressee) || !wire::isAnotherPlayer(sender, GetClient());
}

bool NotifierTaskBase::IsAccepted(const XmlElement* reply) {
    return wire::isResult(reply);
}

} // namespace buzz
