#include "server/services/Services.h"

#include "server/web/Site.h"

namespace server::services {
namespace {

constexpr std::int64_t kGracePeriod = std::chrono::seconds(std::chrono::days(7)).count();
constexpr const char* kHeading = "Account deletion";
/// The client puts the time left in place of the "%s".
constexpr const char* kCountdown = "Your account will be deleted in %s.";

Xml keepButton(std::string_view name) {
    return Xml(name)
        .add("buttontext", "Keep account")
        .add("buttondeeplink", site::actionLink("delete_account_request_cancel"));
}

Xml okButton(std::string_view name) {
    return Xml(name).add("buttontext", "OK");
}

Xml& addCountdown(Xml& notice, std::int64_t deleteAt) {
    return notice.add("time", deleteAt - secondsSince1970()).add(keepButton("button2")).add(okButton("button2"));
}

} // namespace

void requestOrWithdrawDeletion(Context& context, const Request& request) {
    Xml reply = query(request.ns()).add("heading1", kHeading);
    if (request.has("reject")) {
        context.accounts.setDeletionTime(request.player, 0);
        return context.clients.reply(request, reply.flag("reject").add("message1", "Your account will be kept."));
    }

    // Asking again doesn't put the day off.
    const std::int64_t pending = context.accounts.get(request.player).deleteAt;
    const std::int64_t deleteAt = pending != 0 ? pending : secondsSince1970() + kGracePeriod;
    context.accounts.setDeletionTime(request.player, deleteAt);
    reply.add("message1", "Your account and your chips will be deleted. Until then you can change your mind.")
        .add(okButton("button1"))
        .add(keepButton("button1"))
        .add("heading2", kHeading)
        .add("message2", kCountdown);
    context.clients.reply(request, addCountdown(reply, deleteAt));
}

void pushPendingDeletion(Context& context, const std::string& player) {
    if (const std::int64_t deleteAt = context.accounts.get(player).deleteAt) {
        Xml notice = query("zirn:iq:accountdeletion").add("heading", kHeading).add("message", kCountdown);
        context.push(player, addCountdown(notice, deleteAt));
    }
}

} // namespace server::services
