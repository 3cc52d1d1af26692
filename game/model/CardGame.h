// One game: its teams, their players and the floor. Houses point at players, so none of these is copied or moved.
#pragma once

#include "model/Table.h"
#include "model/records/SnapshotRecords.h"

class CardGame;
class Team;

class Player {
public:
    Player() = default;
    Player(CardGame* game, Team* team) : game(game), team(team) {}
    /// The copy always has a seat record.
    Player(CardGame* game, Team* team, const Player& source);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void setPlayerInfo(const PlayerInfo& seat) { info = seat; }
    PlayerInfo* getPlayerInfo() { return info ? &*info : nullptr; }
    const PlayerInfo* getPlayerInfo() const { return info ? &*info : nullptr; }

    /// Without a seat record these read as empty and write nothing.
    std::string getPlayerId() const;
    std::string getPlayerImageUrl() const;
    void setPlayerId(const std::string& jid);
    void setPlayerImageUrl(const std::string& url);

    std::optional<PlayerInfo> info;
    CardGame* game = nullptr;
    Team* team = nullptr;
    Hand hand;
    EarnedDeck earned;
};

class Team {
public:
    Team() = default;
    Team(CardGame* game, int playerCount);
    Team(const Team& source, CardGame* game);
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    void AddPlayer(std::unique_ptr<Player> player) { players.push_back(std::move(player)); }
    /// Whether any of its players is among the house's owners.
    bool owns(const House& house) const;

    std::vector<std::unique_ptr<Player>> players;
    CardGame* game = nullptr;
};

class CardGame {
public:
    CardGame() = default;
    CardGame(const CardGame&) = delete;
    CardGame& operator=(const CardGame&) = delete;

    /// Either of the two fills a newly constructed game.
    bool initWithGameId(const std::string& id, int teamCount, int teamSize);
    /// A deep copy; the floor's houses have no owners.
    void setCardGame(const CardGame& source);

    /// Null when there is no such team or player.
    Player* playerAt(int teamIndex, int playerIndex) const;
    /// Teams in order, players in order.
    std::vector<Player*> allPlayers() const;

    std::vector<std::unique_ptr<Team>> teams;
    int playersPerTeam = 0;
    std::string gameId;
    Table table;
};
