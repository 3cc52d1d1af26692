// The XMPP domains that the server answers for.
#pragma once

#include "base/Settings.h"
#include "server/Demo.h"
#include "xmpp/Jid.h"

namespace server {

struct Domains {
    std::string guest = read("domains.guest");
    std::string social = read("domains.social");
    std::string google = read("domains.google");
    /// The game service and its tables.
    std::string game = read("domains.game");
    /// The computer players.
    std::string bot = read("domains.bot");

    bool takesLogins(const std::string& domain) const {
        return domain == guest || domain == social || domain == google;
    }

    std::string jidOf(const demo::SocialAccount& account) const { return account.userName() + '@' + social; }

    /// Null for everybody else.
    const demo::SocialAccount* demoAccount(const std::string& player) const {
        const demo::SocialAccount* account = demo::findSocialAccount(buzz::Jid(player).node());
        return account && jidOf(*account) == player ? account : nullptr;
    }

private:
    static std::string read(std::string_view setting) { return buzz::Jid(base::Settings::text(setting)).domain(); }
};

} // namespace server
