/*
 * Turns gift requests into IQ queries, and replies and pushes into records. A request's builder
 * keeps the packet before the task starts; extraction runs once the reply is in, and the record
 * then goes to the callback. Only the items request carries a value of its own from the first step
 * to the second.
 */
#include "protocol/platform/GiftStoreTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace talk_common {

void GetGiftStoreHashTask::GetGiftStoreHash(const buzz::Jid& to) {
    MakeQuery("get", to, wire::ns::kGiftsHash);
}

// Three outcomes reach the callback: a refusal gives an empty string, an accepted reply without
// the element gives null, and otherwise the element's text is the record. A receiver must
// therefore test the pointer even when `ok` is true.
std::unique_ptr<std::string> GetGiftStoreHashTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    if (!ok)
        return std::make_unique<std::string>();
    const wire::Fields hash = wire::queryOf(iq, wire::ns::kGiftsHash)["giftshash"];
    return hash ? std::make_unique<std::string>(hash.text()) : nullptr;
}

void GetGiftStoreItemsTask::GetGiftStoreItems(const buzz::Jid& to, const std::string& hash) {
    // Kept in the task because the reply is matched to it later, when the builder's argument may
    // be gone.
    _hash = hash;
    MakeQuery("get", to, wire::ns::kGiftItems);
}

std::unique_ptr<VirtualGiftStore> GetGiftStoreItemsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto store = std::make_unique<VirtualGiftStore>();
    // A refusal returns the store as constructed, so the hash asked with isn't in it.
    if (!ok)
        return store;
    const wire::Fields query = wire::queryOf(iq, wire::ns::kGiftItems);
    store->hash = _hash;
    query.read("count", store->count);
    query.read("url", store->url);
    for (const wire::Fields fields : query.all("category")) {
        // The reference stays valid through the inner loop, which adds gifts but no category; the
        // next emplace_back may move the vector's elements.
        VirtualGiftCategory& category = store->categories.emplace_back();
        category.ctype = fields.attribute("ctype");
        for (const wire::Fields item : fields.all("giftitem"))
            category.gifts.push_back(
                {.name = item.text("name"), .cost = item.text("cost"), .index = item.text("index")});
    }
    return store;
}

void BuyGiftItemTask::BuyGiftItem(const buzz::Jid& to, const GiftInfo& gift) {
    const wire::FieldWriter query = MakeQuery("set", to, wire::ns::kGiftBuy);
    query.add("table_id", gift.table_id);
    // One friend_id per receiver, which is why the reply is read back with texts() and not with a
    // single read.
    query.addEach("friend_id", gift.friend_ids);
    query.add("index", gift.index);
    query.add("cost", gift.cost);
}

std::unique_ptr<GiftInfo> BuyGiftItemTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto gift = std::make_unique<GiftInfo>();
    if (ok) {
        const wire::Fields query = wire::queryOf(iq, wire::ns::kGiftBuy);
        query.read("table_id", gift->table_id);
        gift->friend_ids = query.texts("friend_id");
        query.read("index", gift->index);
        query.read("cost", gift->cost);
    }
    // Never null: after a refusal it is a default GiftInfo, so only `ok` tells the two cases
    // apart.
    return gift;
}

BuyGiftItemResponseListenerTask::BuyGiftItemResponseListenerTask() : XmppListenerTask({wire::ns::kGiftCost, "query"}) {}

std::unique_ptr<std::string> BuyGiftItemResponseListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    return std::make_unique<std::string>(QueryOf(iq).text("cost"));
}

ReceiveGiftItemListenerTask::ReceiveGiftItemListenerTask() : XmppListenerTask({wire::ns::kReceiveGift, "query"}) {}

std::unique_ptr<GiftReceivedStruct> ReceiveGiftItemListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    auto gift = std::make_unique<GiftReceivedStruct>();
    query.read("index", gift->index);
    query.read("to_id", gift->to_id);
    query.read("from_id", gift->from_id);
    return gift;
}

} // namespace talk_common
