// The whole state of a table as the server sends it, and the reply that starts a game.
#pragma once

#include "model/records/CardRecords.h"
#include "model/records/RoundScores.h"

#include <cstdint>

/// One seat.
struct PlayerInfo {
    int index = 0; ///< Seats are numbered from 1 around the table.
    std::string name;
    std::string player; ///< The JID.
    std::string image_url;
    int level = 0;
    std::int64_t money = 0;
    int cardcount = 0;
    bool seatTaken = true;
    std::string vcard;
    std::string xplevel = "0";
    std::string targetxp = "0";
    std::string progressxp = "0";
    std::vector<CardInfo> handcards; ///< Only in the receiving player's own seat.
};

struct VexloTeam {
    int index = 0;
    std::string teamname;
    std::vector<PlayerInfo> players;
    std::vector<CardInfo> earned;
    std::string earnedpoints;
    RoundScores rounds;
    std::string totalpoints;
    std::string totalzirn = "0";
};

struct TableInfo {
    std::string from; ///< The table's JID.
    std::string tablestate;
    bool baazi = false;
    double turnEnd = 0; ///< Seconds since 1970, like `turnStart`.
    double turnStart = 0;
    double reconnecttimeout = 0; ///< As sent.
    int tablelevel = 0;
    int dealer = 0;
    int index = 0; ///< The seat whose turn it is.
    int bid = 0;
    bool isactive = true;
    int maxplayers = 2;
    float buyin = 0;
    bool isPrivate = false;
    std::string dealerid;
    std::string bidderid;
    std::string potmoney = "0";
    std::string cpp = "0"; ///< Chips per point.
    std::string bootvalue = "0";
    std::vector<VexloTeam> teams;
    std::vector<HouseStruct> floor;
    std::string invite_code;
};

/// The reply to joining, creating or starting a table.
struct StartNewStruct {
    std::string from; ///< The sender; in a start reply, the new game's id.
    std::string error;
    std::string invite_code;
    int num_players = 0;
    bool baazi = false;
};
