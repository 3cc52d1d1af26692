// The running server but for its web site: hands each stanza to the service or the table that it is for.
#pragma once

#include "server/table/Lobby.h"

namespace server {

/// For one thread.
class Game final : private Clients::Listener {
public:
    Game(const Options& options, const std::filesystem::path& identity, std::string webAddress, Wiretap& wiretap,
         Shuffler& shuffler);

    /// Handles everything that is ready or due, pass after pass, and returns whether anything was.
    bool poll();
    /// One pass: a share of what is ready on each socket, then the timers that are due.
    bool pass();
    /// The two halves of a pass.
    bool pollSockets();
    bool runTimers();
    /// Sleeps until something is ready or due, and makes one pass.
    void wait();

    Context& context() { return _context; }
    Lobby& lobby() { return _lobby; }

private:
    using Handler = std::function<void(const Request&)>;

    bool mayLogIn(const buzz::Jid& player, const std::string& password) override;
    void onStanza(const std::string& player, const buzz::XmlElement& stanza) override;
    void onAvailable(const std::string& player) override;
    void onOffline(const std::string& player) override;

    bool runDue();
    void addHandlers();
    void onRequest(const Request& request);

    Wiretap& _wiretap;
    const Domains _domains;
    Scheduler _scheduler;
    Database _database;
    Accounts _accounts;
    RunningGames _runningGames;
    Clients _clients;
    Context _context;
    Lobby _lobby;
    /// By the namespace of the request.
    std::map<std::string_view, Handler> _handlers;
};

} // namespace server
