/*
 * Ties a listener to the live session's client and narrows the base push test by sender.
 */
#include "protocol/XmppListenerTask.h"

#include "protocol/Addresses.h"
#include "protocol/Fields.h"
#include "protocol/LiveSession.h"

namespace buzz {

ListenerTaskBase::ListenerTaskBase(const QName& watched) : IqPushTask(LiveSession::client(), watched) {}

bool ListenerTaskBase::IsPush(const XmlElement* stanza) const {
    // The base test runs first and short-circuits the sender check.
    return IqPushTask::IsPush(stanza) && !wire::isAnotherPlayer(wire::senderOf(stanza), GetClient());
}

} // namespace buzz
