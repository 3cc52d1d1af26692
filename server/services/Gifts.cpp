#include "server/services/Services.h"

#include "base/Text.h"

#include <algorithm>

namespace server::services {
namespace {

constexpr std::int64_t kCoolDown = std::chrono::seconds(std::chrono::days(1)).count();
constexpr const char* kAccept = "accept";
constexpr const char* kAcceptAndSend = "accept_and_send";

/// The seconds until the sender may give to this friend again.
std::int64_t coolDownLeft(Context& context, const std::string& sender, const std::string& recipient) {
    const auto last = context.database.run(
        "SELECT IFNULL(MAX(sent_at), 0) FROM gifts WHERE sender = ? AND recipient = ?", {sender, recipient});
    return std::max<std::int64_t>(last[0].number(0) + kCoolDown - secondsSince1970(), 0);
}

/// Sends a gift if the rules allow it, and says in `entry` how it went.
void give(Context& context, const std::string& sender, const std::string& friendId, Xml& entry) {
    const demo::SocialAccount* own = context.domains.demoAccount(sender);
    const demo::SocialAccount* other = demo::findSocialAccount(friendId);
    if (!own || std::ranges::count(demo::friendsOf(*own), other) == 0) {
        entry.add("error", "You can only send gifts to your friends.");
        return;
    }
    const std::string recipient = context.domains.jidOf(*other);
    if (const std::int64_t left = coolDownLeft(context, sender, recipient)) {
        entry.add("cooldown_time", left).add("error", "You have already sent this friend a gift today.");
        return;
    }
    context.database.run("INSERT INTO gifts (sender, recipient, sent_at) VALUES (?, ?, ?)",
                         {sender, recipient, secondsSince1970()});
    entry.add("cooldown_time", kCoolDown);
    context.push(recipient, query("zirn:iq:refreshGiftList"));
}

/// Credits the gift and returns its sender, if it waits for this player.
std::optional<std::string> take(Context& context, const std::string& player, const std::string& messageId) {
    std::optional<std::string> sender;
    context.database.transaction([&] {
        const auto taken = context.database.run(
            "UPDATE gifts SET accepted = 1 WHERE id = ? AND recipient = ? AND NOT accepted RETURNING sender",
            {base::numberOrZero<std::int64_t>(messageId), player});
        if (taken.empty())
            return;
        context.accounts.credit(player, demo::kGiftChips);
        sender = taken[0].text(0);
    });
    return sender;
}

} // namespace

void sendGiftList(Context& context, const Request& request) {
    Xml reply = query(request.ns());
    reply.add("send_heading_text", "SEND EACH FRIEND A FREE GIFT EVERY DAY")
        .add("receive_heading_text", "GIFTS FROM YOUR FRIENDS")
        .add("receive_body_text", "Swap free chips with your friends here.")
        .add("fb_display_message", "Here are some free chips for you!");
    const auto gifts = context.database.run("SELECT id, sender, name FROM gifts JOIN accounts ON jid = sender "
                                            "WHERE recipient = ? AND NOT accepted ORDER BY id",
                                            {request.player});
    for (const Database::Row& gift : gifts) {
        const bool canReturn = coolDownLeft(context, request.player, gift.text(1)) == 0;
        reply.add(Xml("request")
                      .add("messageId", gift.number(0))
                      .add("friendid", buzz::Jid(gift.text(1)).node())
                      .add("title", gift.text(2))
                      .add("details", "Sent you free chips")
                      .add("buttontitle", canReturn ? "ACCEPT & SEND" : "ACCEPT")
                      .add("buttontype", canReturn ? kAcceptAndSend : kAccept)
                      .add("count", 1));
    }
    context.clients.reply(request, reply);
}

void sendGifts(Context& context, const Request& request) {
    Xml reply = query(request.ns());
    for (const buzz::XmlElement& friendId : request.query.children(request.name("friend_id"))) {
        Xml entry = Xml("player").add("friend_id", friendId.text());
        give(context, request.player, friendId.text(), entry);
        reply.add(entry);
    }
    context.clients.reply(request, reply);
}

void acceptGifts(Context& context, const Request& request) {
    Xml reply = query(request.ns());
    for (const buzz::XmlElement& action : request.query.children(request.name("player"))) {
        const std::string& messageId = action.childText(request.name("messageid"));
        const std::string& actionType = action.childText(request.name("actiontype"));
        Xml entry("player");
        entry.add("friend_id", action.childText(request.name("friend_id")))
            .add("messageid", messageId)
            .add("actiontype", actionType);
        if (const auto sender = take(context, request.player, messageId)) {
            entry.add("amount", demo::kGiftChips).add("message", "You got %s");
            if (actionType == kAcceptAndSend)
                give(context, request.player, buzz::Jid(*sender).node(), entry);
        } else {
            entry.add("error", "This gift is no longer there.");
        }
        reply.add(entry);
    }
    context.clients.reply(request, reply);
    pushMoney(context, request.player);
}

} // namespace server::services
