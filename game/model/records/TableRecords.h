// The small messages of a table. `from` is the table's JID; times are seconds since 1970.
#pragma once

#include "model/records/SnapshotRecords.h"

/// A bid that a player made.
struct BidValStruct {
    BidValStruct() = default;
    BidValStruct(std::string from, std::string playerid, std::string bid, std::string hash)
        : from(std::move(from)), playerid(std::move(playerid)), bid(std::move(bid)), hash(std::move(hash)) {}
    /// A copy leaves `error` empty.
    BidValStruct(const BidValStruct& other)
        : from(other.from), playerid(other.playerid), bid(other.bid), hash(other.hash) {}
    BidValStruct& operator=(const BidValStruct& other) {
        from = other.from;
        playerid = other.playerid;
        bid = other.bid;
        hash = other.hash;
        error.clear();
        return *this;
    }
    BidValStruct(BidValStruct&&) = default;
    BidValStruct& operator=(BidValStruct&&) = default;

    std::string from;
    std::string playerid;
    std::string bid;
    std::string hash;
    std::string error;
};

/// The reply to the player's own bid.
struct MakeBidStruct {
    std::string from;
    int bid = 0; ///< What the request sent.
    std::string error;
};

struct BidTurnListenerStruct {
    std::string from;
    double start = 0;
    double end = 0;
    std::string bidder;
};

/// Whose turn it is; also, who was removed from the table.
struct PlayerTurnListenerStruct {
    std::string from;
    std::string player;
    double start = 0;
    double end = 0;
};

/// The pot.
struct BootValStruct {
    std::string from;
    std::string bootvalue = "0";
    std::string potmoney = "0";
    std::string cpp = "0"; ///< Chips per point. Comes from the snapshot, not from the pot push.
};

/// A seat taken or left.
struct UpdateSeatStruct {
    PlayerInfo info;
    std::string from;
};

struct UpdateMoneyStruct {
    std::string level;
    std::string message;
    std::string money;
    bool showmessage = false;
    std::string xplevel = "0";
    std::string targetxp = "0";
    std::string progressxp = "0";
};

/// The reply to joining a private table or coming back, and the notice of being away.
struct BeganGameListenerStruct {
    std::string from;
    std::string error;
};

struct RedealValStruct {
    std::string from;
    std::string error;
};

/// A player's picture changed.
struct FacebookVcardInfoStruct {
    std::string player;
    std::string image_url;
};
