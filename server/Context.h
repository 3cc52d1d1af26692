// What the services and the tables work with.
#pragma once

#include "server/LocalServer.h"
#include "server/net/Clients.h"
#include "server/store/Accounts.h"
#include "server/store/RunningGames.h"

namespace server {

struct Context {
    const Options& options;
    const Domains& domains;
    /// Changes from one launch to the next, so addresses are put together as they are sent and never stored.
    std::string webAddress;
    Scheduler& scheduler;
    Database& database;
    Accounts& accounts;
    RunningGames& runningGames;
    Clients& clients;

    /// From the game service.
    void push(const std::string& player, const Xml& query) const { clients.push(player, domains.game, query); }

    /// Only members of the social network have one; the others' pictures are on their cards.
    std::string pictureAddress(const std::string& player) const {
        const demo::SocialAccount* account = domains.demoAccount(player);
        return account ? webAddress + account->picturePath() : std::string();
    }
};

} // namespace server
