#include "protocol/Addresses.h"

#include "base/Settings.h"

#include <algorithm>
#include <array>

namespace wire {
namespace {

constexpr std::array kLoginDomainSettings{"domains.guest", "domains.social", "domains.google"};

} // namespace

buzz::Jid gameService() {
    return buzz::Jid(base::Settings::text("domains.game"));
}

bool isAnotherPlayer(std::string_view sender, const buzz::XmppSession* session) {
    // The player chooses the resource, and one that spoils the JID must not hide the account.
    const buzz::Jid account(sender.substr(0, sender.find('/')));
    if (account.node().empty() || (session && account.sameBare(session->jid())))
        return false;
    return std::ranges::any_of(kLoginDomainSettings, [&](const char* setting) {
        return buzz::Jid(base::Settings::text(setting)).domain() == account.domain();
    });
}

} // namespace wire
