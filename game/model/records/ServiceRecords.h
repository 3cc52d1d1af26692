// The replies of the game's services: settings, leaderboard, free chips and the account.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct LevelInfoStruct {
    std::string chipsperpoint = "0";
    int tablelevel = 1;
    std::string maxpoints = "0";
    std::string bootvalue = "0";
    bool enable = false;
};

/// The game settings, sent after login.
struct GameStuffStruct {
    std::string supportmail;
    std::string privacyurl;
    std::string rewarded_video_link;
    std::string termsandconditionsurl;
    std::string faqurl;
    std::string howtoplayurl;
    int lowrating = -1;
    std::string lowratingurl;
    std::string rewarded_video_ad_id;
    std::string rewarded_video_ad_type;
    std::string multiple_house;
    std::string fixed_house;
    bool enable_gift_sharing = false;
    std::string help_and_support_url;
    std::vector<LevelInfoStruct> levels;
    std::string error;
};

/// One row of the leaderboard.
struct VexloLeaderInfo {
    std::string rank;
    std::string user; ///< The JID.
    std::string name;
    std::string gender;
    std::string money;
    std::string url; ///< Of the picture.
    std::string fbid;
};

struct VexloLeaderInfoStruct {
    std::string error;
    std::vector<VexloLeaderInfo> leaders;
};

struct PopUpButton {
    std::string buttontext;
    std::string buttondeeplink;
};

/// The notice of an account deletion: two texts, each with its heading and buttons.
struct AccountDeletionRequest {
    std::string message1;
    std::string message2;
    std::string heading1;
    std::string heading2;
    std::string error;
    std::int64_t time = 0; ///< When the notice was read, in seconds since 1970.
    std::int64_t end = 0;  ///< `time` plus the seconds that the server gave.
    std::vector<PopUpButton> button1;
    std::vector<PopUpButton> button2;
    bool reject = false;
};

struct SendRewardedVideoChipsStruct {
    std::string chips;
    std::string error;
};

/// No message fills it yet.
struct AchievementsInfoStruct {
    static constexpr int kTextCount = 11;

    std::array<std::string, kTextCount> texts;
};
