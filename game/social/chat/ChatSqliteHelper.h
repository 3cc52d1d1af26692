// The stored chat history and the player's own canned messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One message of the history.
struct GameMessageStruct {
    std::string sender;
    std::string content;
    int msgReceivedType = 0;
    /// Seconds since 1970. Only whole seconds are stored.
    double time = 0;
};

/// The file is open only while an operation runs. Outside a session, whatever concerns the player's own rows, or
/// changes any, fails: it returns false, 0 or an empty text.
class ChatSqliteHelper {
public:
    using Texts = std::vector<std::string>;
    using Messages = std::vector<GameMessageStruct>;

    /// Makes the tables, and the first canned message of an install.
    ChatSqliteHelper();

    /// False also for a table that is there already.
    bool CreateMessageLogTable();
    bool CreatePDMTable();
    void openDatabase();
    void closeDatabase();
    std::string GetMessageLogDBPath() const;

    // Canned messages. The list is read when it is empty; after that, the caller keeps it in step with the rows.

    Texts& getClientPDMs();
    std::int64_t getClientPDMsCount() { return std::ssize(getClientPDMs()); }
    Texts& getServerPDMs() { return _serverPdms; }
    std::int64_t getServerPDMsCount() const { return std::ssize(_serverPdms); }
    std::int64_t GetAllPDMsCount() { return getClientPDMsCount() + getServerPDMsCount(); }
    /// The player's list, then the server's.
    std::vector<Texts*> getAllPDMs() { return {&getClientPDMs(), &_serverPdms}; }
    /// Appends every row to the list.
    void loadPDMs();
    bool savePDM(const std::string& text);
    /// Every row with that text.
    bool deletePDM(const std::string& text);
    /// These two count rows, not the list's entries.
    std::string getPDMAtIndex(std::int64_t index) const;
    bool deletePDMAtIndex(std::int64_t index);

    // The history.

    /// As unread.
    void AddMessageLogToDataBase(const GameMessageStruct& message);
    /// Drops the oldest second's messages of a sender who has too many.
    void CheckCountAndDeleteMessageForPlayer(const std::string& sender);
    int GetChatMessageCountForPlayer(const std::string& sender) const;
    /// These two take the rows of every player on this device.
    void GetMessageFromDataBaseForSender(Messages* out, const std::string& sender) const;
    void DeleteAllMessageFromDatabaseForSender(const std::string& sender);
    void MarkAllMessagesAsReadMessageForSender(const std::string& sender);
    /// Appends them to the incoming list.
    void LoadUnreadMessages();

    // The incoming list. Deleting from it marks the sender's rows as read.

    /// Loads the list when it is empty.
    int getIncomingMessageListSize();
    Messages& getIncomingMessageList() { return _incoming; }
    /// Null when out of range. Good until the list changes.
    const GameMessageStruct* getIncomingMessageAtIndex(int index) const;
    /// At the front.
    void pushIncomingMessageInList(GameMessageStruct message);
    void deleteIncomingMessageAtIndex(int index);
    void deleteIncomingMessagesForSender(std::string sender);
    void deleteAllIncomingMessages(bool markRead);

    // Diagnostics, which this game leaves out.

    void printErrorLog(const std::string& /*query*/, const std::string& /*error*/, int /*code*/) const {}
    void RunChatSqliteHelperTestCode() {}
    void showChatSqliteHelperTestCodeDialog() {}

private:
    Texts _userPdms;
    Texts _serverPdms;
    Messages _incoming;
};
