// The platform's records about other players and other games.
#pragma once

#include <string>
#include <vector>

struct GamesListItemStruct {
    std::string fb_id;
    std::string jabber_id;
    /// The player's name.
    std::string name;
    std::string gameid;
    std::string gamename;
    std::string state;
    std::string time;
    bool baazi = false;
    bool dealer = false;
};

struct GameChatActionStruct {
    std::string from;
    std::string playerid;
    /// "block" or "unblock".
    std::string action;
    std::string error;
};

struct PromotionalGame {
    std::string name;
    std::string imageurl;
    std::string applink;
};

struct LeaderInfoStruct {
    std::string user;
    std::string name;
    std::string gender;
    std::string hash;
    std::string money;
    /// The server doesn't send it.
    std::string xp;
    std::string level;
};

struct LeaderBoardInfo {
    std::vector<LeaderInfoStruct> leaders;
    std::string error;
};
