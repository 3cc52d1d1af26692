/*
 * Keeps the chat history and the canned messages in one SQLite file, beside in-memory lists of
 * canned and incoming messages. ownJid tells whether a player is known, and without one no row is
 * inserted, changed or deleted. Lists and rows are separate: saving or deleting a canned message
 * touches only the table, and pushing an incoming one touches only the list. Deleting incoming
 * messages is the link between them, as it can also mark the sender's rows as read.
 */
#include "social/chat/ChatSqliteHelper.h"

#include "app/AppCore.h"
#include "base/Text.h"
#include "engine/storage/UserDefault.h"
#include "sdk/storage/SqliteHelper.h"
#include "talk/CFriend.h"

using ulmek::SqliteHelper;

namespace {

constexpr const char* kDatabase = "chat_bd_test.sqlite";
constexpr const char* kSeededKey = "Are_Pdms_Added";
constexpr std::size_t kMessagesPerSender = 100;

/// The values of the column msgType.
constexpr const char* kUnread = "1";
constexpr const char* kRead = "2";

bool execute(const std::string& statement, const SqliteHelper::Values& values = {}) {
    return SqliteHelper::getInstance()->execQuery(kDatabase, statement, values);
}

SqliteHelper::Rows rowsOf(const std::string& query, const SqliteHelper::Values& values = {}) {
    return SqliteHelper::getInstance()->select(kDatabase, query, values);
}

std::optional<std::string> ownJid() {
    const CFriend* me = AppCore::getDelegate()->getMineInfo();
    return me ? std::optional(me->GetJid().Str()) : std::nullopt;
}

/// One column of the canned message at that position.
std::optional<std::string> pdmField(const std::string& column, std::int64_t index) {
    if (!ownJid())
        return std::nullopt;
    // A column name cannot be a bound parameter, so it is joined into the statement. It must
    // therefore be a constant from this code, as both callers pass.
    const SqliteHelper::Rows rows = rowsOf("SELECT " + column + " FROM vexlo_pdms ORDER BY rowid");
    // The index is a position in rowid order, not a rowid. With rowids 1, 3 and 7, index 2 means
    // row 7.
    return index >= 0 && index < std::ssize(rows) ? std::optional(rows[index][0]) : std::nullopt;
}

/// Oldest first.
void appendMessages(ChatSqliteHelper::Messages& out, const std::string& condition, const SqliteHelper::Values& values) {
    // The columns are selected in the order of the fields of GameMessageStruct, and the row
    // positions below rely on it. The condition is SQL text whose question marks are filled from
    // the values in order.
    for (const SqliteHelper::Values& row :
         rowsOf("SELECT sender, content, msgReceivedType, time FROM MsgLogTable_zirn WHERE " + condition +
                    " ORDER BY rowid",
                values))
        out.push_back({row[0], row[1], base::numberOrZero(row[2]), base::numberOrZero<double>(row[3])});
}

ChatSqliteHelper::Messages ownMessagesFrom(const std::string& sender) {
    ChatSqliteHelper::Messages messages;
    if (const auto me = ownJid())
        appendMessages(messages, "userid = ? AND sender = ?", {*me, sender});
    return messages;
}

std::string timeText(const GameMessageStruct& message) {
    // Drops the fraction, so 12.9 becomes "12". Inserting and trimming both use this text, which
    // lets the DELETE find the stored time by equality.
    return std::to_string(static_cast<std::int64_t>(message.time));
}

} // namespace

ChatSqliteHelper::ChatSqliteHelper() {
    // On a file that already has its tables both calls return false, and that result is ignored
    // here.
    CreateMessageLogTable();
    CreatePDMTable();

    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    if (!defaults->getBoolForKey(kSeededKey, false)) {
        savePDM("Hello Everyone!!");
        loadPDMs();
        defaults->setBoolForKey(kSeededKey, true);
        defaults->flush();
    }
}

bool ChatSqliteHelper::CreateMessageLogTable() {
    // SQLite turns the texts bound for msgType into integers, both when storing and when
    // comparing, so "1" and "2" match. The time column stays text.
    return execute("CREATE TABLE MsgLogTable_zirn "
                   "(userid TEXT, sender TEXT, content TEXT, msgReceivedType INTEGER, msgType INTEGER, time TEXT)");
}

bool ChatSqliteHelper::CreatePDMTable() {
    return execute("CREATE TABLE vexlo_pdms (pdm_user TEXT, pdm_content TEXT)");
}

void ChatSqliteHelper::openDatabase() {
    SqliteHelper::getInstance()->openDatabase(kDatabase);
}

void ChatSqliteHelper::closeDatabase() {
    SqliteHelper::getInstance()->closeDatabase(kDatabase);
}

std::string ChatSqliteHelper::GetMessageLogDBPath() const {
    return SqliteHelper::getInstance()->getWritablePath() + kDatabase;
}

// Canned messages

ChatSqliteHelper::Texts& ChatSqliteHelper::getClientPDMs() {
    // While the table has no rows the list stays empty, and each call queries again.
    if (_userPdms.empty())
        loadPDMs();
    return _userPdms;
}

void ChatSqliteHelper::loadPDMs() {
    // Rowid order is also what getPDMAtIndex counts in, so a freshly loaded list has the same
    // positions as the table.
    for (const SqliteHelper::Values& row : rowsOf("SELECT pdm_content FROM vexlo_pdms ORDER BY rowid"))
        _userPdms.push_back(row[0]);
}

bool ChatSqliteHelper::savePDM(const std::string& text) {
    const auto me = ownJid();
    return me && execute("INSERT INTO vexlo_pdms (pdm_user, pdm_content) VALUES (?, ?)", {*me, text});
}

bool ChatSqliteHelper::deletePDM(const std::string& text) {
    return ownJid() && execute("DELETE FROM vexlo_pdms WHERE pdm_content = ? AND pdm_content <> ''", {text});
}

std::string ChatSqliteHelper::getPDMAtIndex(std::int64_t index) const {
    return pdmField("pdm_content", index).value_or("");
}

bool ChatSqliteHelper::deletePDMAtIndex(std::int64_t index) {
    // The position is turned into a rowid first, so equal texts are not deleted together. With
    // rows a, b, a, index 2 removes only the last.
    const auto row = pdmField("rowid", index);
    return row && execute("DELETE FROM vexlo_pdms WHERE rowid = ?", {*row});
}

// The history

void ChatSqliteHelper::AddMessageLogToDataBase(const GameMessageStruct& message) {
    const auto me = ownJid();
    if (me && execute("INSERT INTO MsgLogTable_zirn (userid, sender, content, msgReceivedType, msgType, time) "
                      "VALUES (?, ?, ?, ?, ?, ?)",
                      {*me, message.sender, message.content, std::to_string(message.msgReceivedType), kUnread,
                       timeText(message)}))
        CheckCountAndDeleteMessageForPlayer(message.sender);
}

void ChatSqliteHelper::CheckCountAndDeleteMessageForPlayer(const std::string& sender) {
    const Messages messages = ownMessagesFrom(sender);
    // The 101st message sets this off. If three rows share the oldest second, all three go and 98
    // remain. Messages without a time share the text "0" and would vanish together, so a time
    // below 1 stops the trimming.
    if (messages.size() > kMessagesPerSender && messages.front().time >= 1)
        execute("DELETE FROM MsgLogTable_zirn WHERE userid = ? AND sender = ? AND time = ?",
                {*ownJid(), sender, timeText(messages.front())});
}

int ChatSqliteHelper::GetChatMessageCountForPlayer(const std::string& sender) const {
    return static_cast<int>(ownMessagesFrom(sender).size());
}

void ChatSqliteHelper::GetMessageFromDataBaseForSender(Messages* out, const std::string& sender) const {
    // Appends to what the caller already has in the list, and out must not be null.
    appendMessages(*out, "sender = ?", {sender});
}

void ChatSqliteHelper::DeleteAllMessageFromDatabaseForSender(const std::string& sender) {
    if (ownJid())
        execute("DELETE FROM MsgLogTable_zirn WHERE sender = ?", {sender});
}

void ChatSqliteHelper::MarkAllMessagesAsReadMessageForSender(const std::string& sender) {
    if (const auto me = ownJid())
        execute("UPDATE MsgLogTable_zirn SET msgType = ? WHERE userid = ? AND sender = ?", {kRead, *me, sender});
}

void ChatSqliteHelper::LoadUnreadMessages() {
    if (const auto me = ownJid())
        appendMessages(_incoming, "userid = ? AND msgType = ?", {*me, kUnread});
}

// The incoming list

int ChatSqliteHelper::getIncomingMessageListSize() {
    // An empty list is filled again from the unread rows, so messages that were cleared without
    // being marked as read come back here.
    if (_incoming.empty())
        LoadUnreadMessages();
    return static_cast<int>(_incoming.size());
}

const GameMessageStruct* ChatSqliteHelper::getIncomingMessageAtIndex(int index) const {
    return index >= 0 && index < std::ssize(_incoming) ? &_incoming[index] : nullptr;
}

void ChatSqliteHelper::pushIncomingMessageInList(GameMessageStruct message) {
    // The newest comes first here, whereas LoadUnreadMessages appends from oldest to newest.
    _incoming.insert(_incoming.begin(), std::move(message));
}

void ChatSqliteHelper::deleteIncomingMessageAtIndex(int index) {
    if (const GameMessageStruct* message = getIncomingMessageAtIndex(index)) {
        // Done before the erase, which invalidates the pointer. It marks all of this player's rows
        // from that sender, even if other messages of the sender stay in the list.
        MarkAllMessagesAsReadMessageForSender(message->sender);
        _incoming.erase(_incoming.begin() + index);
    }
}

// The sender is taken by value, because a reference to a string inside the list would be
// overwritten or destroyed by the erase.
void ChatSqliteHelper::deleteIncomingMessagesForSender(std::string sender) {
    std::erase_if(_incoming, [&](const GameMessageStruct& message) { return message.sender == sender; });
    MarkAllMessagesAsReadMessageForSender(sender);
}

void ChatSqliteHelper::deleteAllIncomingMessages(bool markRead) {
    // With markRead, asking for the size loads an empty list first, so unread rows that were not
    // yet in memory are marked too. Without it the loop does not start, and the rows stay unread.
    for (int index = 0; markRead && index < getIncomingMessageListSize(); ++index)
        MarkAllMessagesAsReadMessageForSender(_incoming[index].sender);
    _incoming.clear();
}
