/*
 * Records a running game as one database row per player.
 */
#include "server/store/RunningGames.h"

namespace server {

void RunningGames::begin(const std::string& player) {
    _database.run("INSERT OR IGNORE INTO running_games VALUES (?)", {player});
}

void RunningGames::end(const std::string& player) {
    _database.run("DELETE FROM running_games WHERE jid = ?", {player});
}

// RETURNING yields the erased row, so an empty result means none existed.
bool RunningGames::take(const std::string& player) {
    return !_database.run("DELETE FROM running_games WHERE jid = ? RETURNING jid", {player}).empty();
}

} // namespace server
