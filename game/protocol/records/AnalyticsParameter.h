// What the game service tells the analytics about the player. Every value is the text as sent.
#pragma once

#include <string>

struct AnalyticsParameter {
    std::string level;
    std::string chips;
    std::string is_paid_user;
    std::string is_first_time_login;
    std::string keys_ini_url;
    std::string events_ini_url;
};
