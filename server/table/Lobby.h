// All the tables: who sits where, and the requests that find a player a seat.
#pragma once

#include "server/table/GameTable.h"

#include <list>

namespace server {

/// A player has at most one seat. A request that is refused throws a Refusal.
class Lobby {
public:
    Lobby(Context& context, Shuffler& shuffler) : _context(context), _shuffler(shuffler) {}

    void joinPublic(const Request& request);
    /// The older way to ask for a public table of two.
    void startGame(const Request& request);
    void createPrivate(const Request& request);
    void joinPrivate(const Request& request);
    void findActiveTable(const Request& request);
    void rejoin(const Request& request);
    void leave(const Request& request);

    /// Null for a player without a seat.
    GameTable* tableOf(const std::string& player);
    /// The table that the request is addressed to, which must be the player's own.
    GameTable& addressee(const Request& request);

private:
    /// Checks that the player can play at the stake, and gives up a seat at which no game is on.
    void prepareToSit(const std::string& player, const Stake& stake);
    GameTable& publicTableFor(const std::string& player, const TableKind& kind);
    GameTable& open(const TableKind& kind, const Stake& stake, std::string code);
    GameTable* findByCode(std::string_view code);

    Context& _context;
    Shuffler& _shuffler;
    std::list<GameTable> _tables;
    int _opened = 0;
};

} // namespace server
