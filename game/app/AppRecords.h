// The records that the XMPP wrapper and the screens exchange with the application object.
#pragma once

#include "model/records/ServiceRecords.h"
#include "protocol/records/FriendInfo.h"

#include <string>
#include <vector>

/// One page of the friends push.
struct AppFriendsList {
    std::vector<FriendInfo>& friends;
    bool end = false;
};

struct DailyBonusStruct {
    std::string day;
    int amount = 0;
};

struct LoyaltyBonus {
    int today = 0;
    std::vector<DailyBonusStruct> days;
};

struct AlertStruct {
    std::string id;
};

struct AppAdminMessage {
    std::string message;
    std::string heading;
    std::string link;
    std::string offer;
    std::string type;
    LoyaltyBonus bonus;
    std::vector<AlertStruct> alerts;
};

struct AchievementsStruct {
    std::vector<AchievementsInfoStruct> achievements;
};

/// One batch of gifts on its way through the social network.
struct VexloSendGiftStruct {
    std::string message;
    std::vector<std::string> friendIds; ///< Of all batches.
    int startIndex = 0;
    bool sendToServer = false;
    std::vector<std::string> batchIds;
};
