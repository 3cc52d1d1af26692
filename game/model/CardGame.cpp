/*
 * Builds a game as a tree of teams and players, either empty or as a copy of another game. Each
 * player points back at its team and game, and each team at its game, so the copying constructors
 * take the new parents as arguments instead of copying the old pointers. Filling a game appends
 * teams and doesn't clear earlier ones, which is why it is done once.
 */
#include "model/CardGame.h"

#include <algorithm>

// The hand's counter restarts at the cards held: a source that counts 12 but holds 4 gives 4. The
// copied cards still name the source's piles as their owner.
Player::Player(CardGame* game, Team* team, const Player& source)
    : info(source.info.value_or(PlayerInfo{})), game(game), team(team), hand(&source.hand), earned(source.earned) {}

std::string Player::getPlayerId() const {
    return info ? info->player : std::string();
}

std::string Player::getPlayerImageUrl() const {
    return info ? info->image_url : std::string();
}

void Player::setPlayerId(const std::string& jid) {
    if (info)
        info->player = jid;
}

void Player::setPlayerImageUrl(const std::string& url) {
    if (info)
        info->image_url = url;
}

Team::Team(CardGame* game, int playerCount) : game(game) {
    for (int i = 0; i < playerCount; ++i)
        AddPlayer(std::make_unique<Player>(game, this));
}

Team::Team(const Team& source, CardGame* game) : game(game) {
    for (const auto& player : source.players)
        AddPlayer(std::make_unique<Player>(game, this, *player));
}

bool Team::owns(const House& house) const {
    // Ownership goes by the player's address, so a player of a copied game doesn't match a house
    // of the source, even with the same id.
    return std::ranges::any_of(players, [&](const auto& player) { return house.isOwnedBy(player.get()); });
}

bool CardGame::initWithGameId(const std::string& id, int teamCount, int teamSize) {
    gameId = id;
    playersPerTeam = teamSize;
    for (int i = 0; i < teamCount; ++i)
        teams.push_back(std::make_unique<Team>(this, teamSize));
    return true;
}

void CardGame::setCardGame(const CardGame& source) {
    gameId = source.gameId;
    playersPerTeam = source.playersPerTeam;
    // The floor is replaced as a whole, while the teams below are appended.
    table = Table(&source.table);
    for (const auto& team : source.teams)
        teams.push_back(std::make_unique<Team>(*team, this));
}

Player* CardGame::playerAt(int teamIndex, int playerIndex) const {
    // The team index has to be checked first, since the player index is measured against that
    // team.
    if (teamIndex < 0 || teamIndex >= std::ssize(teams))
        return nullptr;
    const auto& players = teams[teamIndex]->players;
    return playerIndex >= 0 && playerIndex < std::ssize(players) ? players[playerIndex].get() : nullptr;
}

// The pointers are borrowed; the teams keep ownership.
std::vector<Player*> CardGame::allPlayers() const {
    std::vector<Player*> all;
    for (const auto& team : teams)
        for (const auto& player : team->players)
            all.push_back(player.get());
    return all;
}
