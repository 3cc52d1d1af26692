// The result of a round or a game.
#pragma once

#include "model/records/RoundScores.h"

#include <unordered_map>
#include <vector>

struct ResultPlayerInfo {
    int playerindex = 0;
    std::string playerid;
};

struct ResultTeamInfo {
    int teamindex = 0;
    std::vector<std::string> earned; ///< The captured cards' wire texts.
    std::vector<ResultPlayerInfo> players;
    RoundScores rounds;
    std::string roundpoints = "0";
    std::string roundzirn = "0";
    std::string totalpoints = "0";
    std::string totalzirn = "0";
    bool isWinner = false; ///< Not on the wire.
};

/// One player's chips and experience.
struct ResultWinLossInfo {
    std::string moneywon = "0";
    std::string moneylose = "0";
    std::string xplevel = "0";
    std::string targetxp = "0";
    std::string progressxp = "0";
    std::string targetreward = "0";
    std::string rewardchips = "0";
    std::string oldxplevel;          ///< Empty when the level didn't change.
    std::string gainedxp = "0";      ///< Not on the wire.
    std::string showbonusText = "0"; ///< Seconds left of the purchase bonus.
    bool showbonus = false;
};

struct VexloGameResultStruct {
    static constexpr int kNoWinner = -1;

    /// Whether the teams' rounds are the history of a game that goes on.
    bool isRoundOfUnfinishedGame() const {
        return winner == kNoWinner && !tied && teams.size() == 2 && !teams.front().rounds.empty();
    }

    int winner = kNoWinner; ///< A `teamindex`.
    int current_round = 0;
    std::string from; ///< The table's JID.
    std::string lastearnerid;
    std::vector<ResultTeamInfo> teams;
    std::unordered_map<std::string, ResultWinLossInfo> players; ///< By JID.
    double start = 0; ///< The result is shown from `start` to `end`, in seconds since 1970.
    double end = 0;
    bool tied = false;
    bool notLeave = true; ///< False when the game ended because a player left.
};
