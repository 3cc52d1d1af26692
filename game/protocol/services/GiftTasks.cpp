/*
 * Fetches the waiting gift messages, sends gifts to friends and reports what the player did with
 * received ones. Each of these requests is a "set" query whose reply becomes a record, and a
 * refusal gives a record with just its error text. A separate listener hears that the list has
 * changed but brings no data, so the new list has to be asked for with getReceivedGifts. Sending
 * and acting share one reply type and one reader for its players.
 */
#include "protocol/services/GiftTasks.h"

#include "log/Log.h"
#include "protocol/Addresses.h"
#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace VexloJabber {
namespace {

ReceivedGiftsStruct readGiftMessage(wire::Fields request) {
    ReceivedGiftsStruct gift;
    request.read("title", gift.title);
    request.read("details", gift.details);
    request.read("buttontitle", gift.buttontitle);
    request.read("buttontype", gift.buttontype);
    // XML names are case-sensitive: here the field is messageId, while the button action writes
    // and reads messageid.
    request.read("messageId", gift.messageId);
    request.read("friendid", gift.friendid);
    gift.count = request.lenient<int>("count");
    return gift;
}

// Reads the fields that both player replies have in common. The reply to a button action adds its
// further fields to the returned details itself.
SendGiftPlayerDetailsStruct readFriend(wire::Fields player) {
    SendGiftPlayerDetailsStruct details;
    player.read("friend_id", details.friend_id);
    details.cooldown_time = static_cast<double>(player.lenient<std::int64_t>("cooldown_time"));
    player.read("error", details.error);
    return details;
}

// Adds a field that declares its own namespace, and returns its writer so that a caller can nest
// more fields in it, as setGiftButtonAction does with each player.
wire::FieldWriter addDeclared(wire::FieldWriter parent, std::string_view name, std::string_view text = {}) {
    const wire::FieldWriter field = parent.add(name, text);
    field.element().declareNamespace();
    return field;
}

void trace(const char* step) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, step, "\t");
}

} // namespace

void ReceiveGiftsTask::getReceivedGifts() {
    MakeQuery("set", wire::gameService(), wire::ns::kReceivedGiftList);
}

std::unique_ptr<ReceivedGiftsList> ReceiveGiftsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto list = std::make_unique<ReceivedGiftsList>();
    // A refusal is handled before the query is looked at, so it still yields a record with an
    // error; a null result is left for an accepted reply.
    if (!ok) {
        list->error = wire::errorText(iq, wire::ns::kReceivedGiftList);
        return list;
    }
    const wire::Fields query = wire::queryOf(iq, wire::ns::kReceivedGiftList);
    if (!query)
        return nullptr;
    query.read("send_heading_text", list->texts.send_heading_text);
    query.read("receive_heading_text", list->texts.receive_heading_text);
    query.read("receive_body_text", list->texts.receive_body_text);
    query.read("fb_display_message", list->texts.fb_display_message);
    for (const wire::Fields request : query.all("request"))
        list->gifts.push_back(readGiftMessage(request));
    return list;
}

RefreshGiftListListenerTask::RefreshGiftListListenerTask() : XmppListenerTask({wire::ns::kRefreshGiftList, "query"}) {}

// The arrival of the message is the whole news, so the packet is ignored and there is no record to
// build.
buzz::NoRecord RefreshGiftListListenerTask::ExtractFromPacket(const buzz::XmlElement*) {
    return nullptr;
}

void SendGiftsTask::sendInviteeList(const std::string& to, const std::vector<std::string>& friendIds,
                                    const std::string& imageUrl) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kSendGifts);
    query.addEach("friend_id", friendIds);
    // With an empty URL the field is left out altogether instead of being sent without text.
    query.addUnlessEmpty("imageurl", imageUrl);
}

std::unique_ptr<SendGiftsStruct> SendGiftsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = std::make_unique<SendGiftsStruct>();
    if (!ok) {
        reply->error = wire::errorText(iq, wire::ns::kSendGifts, "An error occured while sending gifts");
        return reply;
    }
    for (const wire::Fields player : wire::queryOf(iq, wire::ns::kSendGifts).all("player"))
        reply->players.push_back(readFriend(player));
    return reply;
}

void AcceptGiftButtonActionTask::setGiftButtonAction(const std::string& type,
                                                     const std::vector<SendGiftPlayerDetailsStruct>& players) {
    const wire::FieldWriter query = MakeQuery("set", wire::gameService(), wire::ns::kGiftButtonAction);
    // One player element per entry, holding the friend, the message and the action. The type is
    // added once, to the query itself and after the players, so an empty list still sends a query
    // with a type.
    for (const SendGiftPlayerDetailsStruct& details : players) {
        const wire::FieldWriter player = addDeclared(query, "player");
        addDeclared(player, "friend_id", details.friend_id);
        addDeclared(player, "messageid", details.messageid);
        addDeclared(player, "actiontype", details.actiontype);
    }
    addDeclared(query, "type", type);
}

std::unique_ptr<SendGiftsStruct> AcceptGiftButtonActionTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    trace("MessageCenterButtonActionTask::ExtractFromPacket");
    auto reply = std::make_unique<SendGiftsStruct>();
    if (!ok) {
        reply->error = wire::errorText(iq, wire::ns::kGiftButtonAction);
        return reply;
    }
    trace("MessageCenterButtonActionTask::ExtractFromPacket success");
    const wire::Fields query = wire::queryOf(iq, wire::ns::kGiftButtonAction);
    for (const wire::Fields player : query.all("player")) {
        // The reference points into the vector and stays valid because nothing else is added until
        // the next turn of the loop.
        SendGiftPlayerDetailsStruct& details = reply->players.emplace_back(readFriend(player));
        player.read("messageid", details.messageid);
        player.read("amount", details.amount);
        player.read("message", details.message);
        player.read("actiontype", details.actiontype);
    }
    // An accepted reply may bring an error for the query as a whole, apart from the error that
    // readFriend takes from each player; a record can therefore hold both players and an error.
    query.read("error", reply->error);
    return reply;
}

} // namespace VexloJabber
