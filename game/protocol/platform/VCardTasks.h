// Fetching and storing profile cards.
#pragma once

#include "protocol/IqTasks.h"
#include "protocol/XmppNotifierTask.h"
#include "protocol/records/VCardInfo.h"

namespace buzz {

/// Writes the reply into the caller's card, and the reply's picture into a file. The caller must not touch the card
/// until the callback hands it back.
class GetVcardInfoTask : public XmppNotifierTask<VCardInfoStrt, std::shared_ptr<VCardInfoStrt>> {
public:
    /// Asks `to`, unless the card names an addressee of its own.
    XmppReturnStatus SendGetVcard(std::shared_ptr<VCardInfoStrt> wanted, const Jid& to);
    XmppReturnStatus SendSetVcard(std::shared_ptr<VCardInfoStrt> mine, const Jid& to);
    std::shared_ptr<VCardInfoStrt> ExtractFromPacket(bool ok, const XmlElement* iq) override;

private:
    bool isSet = false;
    std::shared_ptr<VCardInfoStrt> card;
};

/// The standard XMPP card. The signals are raised on the network thread.
class VCardTask : public IqRequestTask {
public:
    explicit VCardTask(XmppSession* client) : IqRequestTask(client) {}

    XmppReturnStatus SendGet(const Jid& jid, const std::string& tag);
    XmppReturnStatus SendSet(const VCardInfoStrt& card);

    /// The caller's tag and the card. Never raised: the reply to a get isn't read.
    sigslot::signal<const std::string&, const VCardInfoStrt&> SignalVCardData;
    sigslot::signal<> SignalVCardSet;
    /// A time-out: an empty JID, and whether the request was a set.
    sigslot::signal<const Jid&, bool> SignalVCardError;

private:
    void Signal(const XmlElement* reply) override;
    State OnTimeout() override;
    wire::FieldWriter KeepCard(bool isSet, const Jid& to);

    bool _isSet = false;
    std::string _tag;
};

} // namespace buzz
