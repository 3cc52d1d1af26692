// An announcement, offer, rating request or loyalty bonus from the game service.
#pragma once

#include <map>
#include <string>

struct AdminMessageInfo {
    std::string type;
    std::string heading;
    std::string subheading;
    std::string positivebtn;
    std::string negativebtn;
    std::string message;
    std::string offer;
    std::string action_url;
    int today = 0;
    int time_left = 0;
    /// Day to amount.
    std::map<int, int> loyalty_bonus;
};
