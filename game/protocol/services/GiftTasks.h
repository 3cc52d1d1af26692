// Gifts of chips between friends.
#pragma once

#include "model/records/GiftRecords.h"
#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// The gift messages that wait for me. An accepted reply without a query gives no record.
class ReceiveGiftsTask : public buzz::XmppNotifierTask<ReceivedGiftsList> {
public:
    void getReceivedGifts();
    std::unique_ptr<ReceivedGiftsList> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// That list has changed.
class RefreshGiftListListenerTask : public buzz::XmppListenerTask<void> {
public:
    RefreshGiftListListenerTask();
    buzz::NoRecord ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// Sends gifts or invitations.
class SendGiftsTask : public buzz::XmppNotifierTask<SendGiftsStruct> {
public:
    void sendInviteeList(const std::string& to, const std::vector<std::string>& friendIds, const std::string& imageUrl);
    std::unique_ptr<SendGiftsStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// Acts on received gift messages.
class AcceptGiftButtonActionTask : public buzz::XmppNotifierTask<SendGiftsStruct> {
public:
    void setGiftButtonAction(const std::string& type, const std::vector<SendGiftPlayerDetailsStruct>& players);
    std::unique_ptr<SendGiftsStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
