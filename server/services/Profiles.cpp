#include "server/services/Services.h"

#include "server/table/Computers.h"
#include "server/web/Site.h"
#include "xmpp/Encoding.h"

#include <algorithm>

namespace server::services {
namespace {

constexpr std::size_t kMaxNameBytes = 200;

/// The player first, then the friends.
std::vector<Account> circleOf(Context& context, const std::string& player) {
    std::vector<Account> circle{context.accounts.get(player)};
    if (const demo::SocialAccount* own = context.domains.demoAccount(player))
        for (const demo::SocialAccount* other : demo::friendsOf(*own))
            circle.push_back(context.accounts.get(context.domains.jidOf(*other)));
    return circle;
}

/// The id is a JID, or a user name with the domain beside it.
buzz::Jid subjectOf(const Request& request) {
    const std::string& id = request.text("id");
    return id.find('@') == std::string::npos ? buzz::Jid(id, request.text("domain")) : buzz::Jid(id).bare();
}

} // namespace

void sendCard(Context& context, const Request& request) {
    const buzz::Jid subject = subjectOf(request);
    const std::string jid = subject.Str();
    Xml card = query(request.ns());
    if (const auto account = context.accounts.find(jid)) {
        card.add("NICKNAME", account->name)
            .add("vcard", context.accounts.photo(jid))
            .add("url", talk_base::encodeBase64(context.pictureAddress(jid)));
    } else if (const Computer* computer = findComputer(subject.node());
               computer && subject.domain() == context.domains.bot) {
        const std::string picture = site::readAvatar(context.options.assetFolder, computer->avatar).value_or("");
        card.add("NICKNAME", computer->name).add("vcard", talk_base::encodeBase64(picture));
    }
    // A stranger's card is blank: the client asks for those of empty seats and of the tutorial's opponent too.
    context.clients.reply(request, card);
}

void storeCard(Context& context, const Request& request) {
    const buzz::XmlElement* card = request.query.child(request.name("vcard"));
    if (!card)
        throw Refusal("There is no card in the request.");
    if (!request.text("id").empty() && subjectOf(request).Str() != request.player)
        throw Refusal("You can only change your own card.", Refusal::kForbidden);
    const std::string& name = card->childText(request.name("NICKNAME"));
    if (name.size() > kMaxNameBytes)
        throw Refusal("That name is too long.");
    const buzz::XmlElement* photo = card->child(request.name("PHOTO"));
    const std::string picture = photo ? photo->childText(request.name("BINVAL")) : std::string();
    if (!talk_base::decodeBase64Strict(picture))
        throw Refusal("The picture is damaged.");

    if (!name.empty())
        context.accounts.setName(request.player, name);
    if (!picture.empty())
        context.accounts.setPhoto(request.player, picture);
    const Xml stored = Xml("PHOTO").add("TYPE", "png").add("BINVAL", context.accounts.photo(request.player));
    context.clients.reply(request, query(request.ns()).add(Xml("vcard").add(stored)));
}

void pushContacts(Context& context, const std::string& player) {
    Xml page = query("ulmek:game:contacts");
    for (const Account& account : circleOf(context, player))
        page.add(Xml("friend")
                     .add("name", account.name)
                     .add("fb_id", buzz::Jid(account.jid).node())
                     .add("jabber_id", account.jid)
                     .add("money", account.chips)
                     .add("status", context.clients.isOnline(account.jid) ? "online" : "offline"));
    context.push(player, page.flag("end"));
}

void sendLeaderboard(Context& context, const Request& request) {
    std::vector<Account> circle = circleOf(context, request.player);
    std::ranges::stable_sort(circle, std::greater(), &Account::chips);
    Xml leaders("friend");
    int rank = 0;
    for (const Account& account : circle) {
        const demo::SocialAccount* social = context.domains.demoAccount(account.jid);
        leaders.add(Xml("leader")
                        .attr("rank", ++rank)
                        .add("user", account.jid)
                        .add("name", account.name)
                        .add("gender", social ? social->gender : "")
                        .add("money", account.chips)
                        .add("url", talk_base::encodeBase64(context.pictureAddress(account.jid)))
                        .add("fbid", social ? social->id : ""));
    }
    context.clients.reply(request, query(request.ns()).add(leaders));
}

} // namespace server::services
