// Decides when the player is asked for a rating.
#pragma once

#include <string>

class ApplicationRatingManager {
public:
    static ApplicationRatingManager* getInstance();
    void userTapOnRateButton(const std::string& message, const std::string& url);
};
