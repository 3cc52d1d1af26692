// Gifts between friends.
#pragma once

#include <string>
#include <vector>

/// One gift message from a friend.
struct ReceivedGiftsStruct {
    std::string friendid;
    std::string title;
    std::string details;
    std::string buttontitle;
    std::string buttontype; ///< "accept" or "accept_and_send".
    std::string messageId;
    std::string amount; ///< Known once the gift is accepted.
    int count = 0;      ///< How many gifts the message stands for.
    bool accepted = false;
};

/// The texts of the gifts screen.
struct SendReceiveGiftUIData {
    std::string send_heading_text;
    std::string receive_heading_text;
    std::string receive_body_text;
    std::string fb_display_message;
};

struct ReceivedGiftsList {
    std::vector<ReceivedGiftsStruct> gifts;
    SendReceiveGiftUIData texts;
    std::string error;
};

/// One friend of a gift request or reply.
struct SendGiftPlayerDetailsStruct {
    std::string friend_id;
    double cooldown_time = 0; ///< Seconds.
    std::string messageid;
    std::string message;
    std::string actiontype;
    std::string amount;
    std::string error;
};

/// The reply to sending gifts or acting on them.
struct SendGiftsStruct {
    std::vector<SendGiftPlayerDetailsStruct> players;
    std::string error;
};
