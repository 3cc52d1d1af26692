// Who is in a game, kept on disk: a game that is still recorded at a later start ended when the server closed.
#pragma once

#include "server/store/Database.h"

namespace server {

/// People only: computer players have no account.
class RunningGames {
public:
    explicit RunningGames(Database& database) : _database(database) {}

    void begin(const std::string& player);
    /// Once the game's result has been sent.
    void end(const std::string& player);
    /// Ends the record, and says whether there was one.
    bool take(const std::string& player);

private:
    Database& _database;
};

} // namespace server
