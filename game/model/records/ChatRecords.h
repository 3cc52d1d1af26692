// Chat messages: as they arrive, and as a table keeps and shows them.
#pragma once

#include "xmpp/Jid.h"

#include <string>

enum class MessageReceivedType {
    Chat = 1,
    BotChat = 5,
    GroupChatBody = 6,
    GroupChatSubject = 7,
    GroupChatBodyAndSubject = 8,
    Error = 9,
    BotError = 10,
};

struct AppMessageReceived {
    std::string text;
    buzz::Jid from;
    double delayed = 0; ///< 1 when the message was delivered late.
    MessageReceivedType type = MessageReceivedType::Chat;
};

struct GameMsgStruct {
    enum Direction : int { kNoDirection = 0, kOutgoing = 3, kIncoming = 4 };
    enum Status : int { kNoStatus = 0, kSent = 2 };

    std::string fromJid;  ///< Bare; empty in the player's own messages.
    std::string senderId; ///< The table finds the seat by it.
    std::string senderName;
    std::string messageText;
    double timestamp = 0; ///< Seconds since 1970.
    Direction direction = kNoDirection;
    Status status = kNoStatus;
};
