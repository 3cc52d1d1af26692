// The stored chat history and the player's own canned messages.
#pragma once

#include <string>
#include <vector>

class ChatSqliteHelper {
public:
    ChatSqliteHelper();
    std::vector<std::string>& getClientPDMs();
    bool savePDM(const std::string& text);
};
