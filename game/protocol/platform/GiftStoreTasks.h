// The store of gift items that players hand each other at a table.
#pragma once

#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"
#include "protocol/records/GiftStore.h"

namespace talk_common {

/// The store's version. An accepted reply without one gives no record.
class GetGiftStoreHashTask : public buzz::XmppNotifierTask<std::string> {
public:
    void GetGiftStoreHash(const buzz::Jid& to);
    std::unique_ptr<std::string> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// The store's items. `hash` isn't sent; it comes back in the record.
class GetGiftStoreItemsTask : public buzz::XmppNotifierTask<VirtualGiftStore> {
public:
    void GetGiftStoreItems(const buzz::Jid& to, const std::string& hash);
    std::unique_ptr<VirtualGiftStore> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;

private:
    std::string _hash;
};

/// Buys an item for other players.
class BuyGiftItemTask : public buzz::XmppNotifierTask<GiftInfo> {
public:
    void BuyGiftItem(const buzz::Jid& to, const GiftInfo& gift);
    std::unique_ptr<GiftInfo> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// What a gift costs.
class BuyGiftItemResponseListenerTask : public buzz::XmppListenerTask<std::string> {
public:
    BuyGiftItemResponseListenerTask();
    std::unique_ptr<std::string> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

/// Somebody at the table was given an item.
class ReceiveGiftItemListenerTask : public buzz::XmppListenerTask<GiftReceivedStruct> {
public:
    ReceiveGiftItemListenerTask();
    std::unique_ptr<GiftReceivedStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

} // namespace talk_common
