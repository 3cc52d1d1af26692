// The chat's database.
#include "SocialTest.h"

#include "sdk/storage/SqliteHelper.h"
#include "social/chat/ChatSqliteHelper.h"

namespace test {
namespace {

constexpr const char* kSeed = "Hello Everyone!!";
// Pasted into a statement, the quote and bracket would end the string early, so this text comes
// back whole only if it is handled as data. The Hindi part checks the same for text beyond ASCII.
constexpr const char* kHostile = "x'); DROP TABLE vexlo_pdms; -- नमस्ते";

using ChatStore = SocialTest;

/// What a later run finds.
ChatSqliteHelper::Texts storedTexts() {
    // A new helper reads the database, not the list that an older helper holds.
    return ChatSqliteHelper().getClientPDMs();
}

TEST_F(ChatStore, CannedMessagesAreSavedAndDeletedWithoutTouchingTheList) {
    game.app().addPdmToDb(kHostile);
    EXPECT_THAT(game.app().getPdmList(), ElementsAre(kSeed));

    ChatSqliteHelper store;
    EXPECT_EQ(store.GetAllPDMsCount(), 2);
    for (const char* text : {"twice", "last", "twice", "last"})
        EXPECT_TRUE(store.savePDM(text));
    EXPECT_EQ(store.getPDMAtIndex(1), kHostile);
    EXPECT_EQ(store.getPDMAtIndex(6), "");
    // Six rows are stored by now. Deleting by text takes both "twice", and index 2 is then one of
    // the two "last", so three rows remain and index 3 is out of range.
    EXPECT_TRUE(store.deletePDM("twice"));
    EXPECT_TRUE(store.deletePDMAtIndex(2));
    EXPECT_FALSE(store.deletePDMAtIndex(3));
    EXPECT_FALSE(store.deletePDMAtIndex(-1));
    // This helper still lists the two texts from before its saves; a new one also finds the "last"
    // that remains.
    EXPECT_THAT(store.getClientPDMs(), ElementsAre(kSeed, kHostile));
    EXPECT_THAT(storedTexts(), ElementsAre(kSeed, kHostile, "last"));
}

TEST_F(ChatStore, ADeleteThatFailsSaysSo) {
    ChatSqliteHelper store;
    // The trigger aborts each delete on the table, so both ways of deleting must pass the
    // database's error on as false.
    ASSERT_TRUE(ulmek::SqliteHelper::getInstance()->execQuery(
        "chat_bd_test.sqlite", "CREATE TRIGGER veto BEFORE DELETE ON vexlo_pdms BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_FALSE(store.deletePDM(kSeed));
    EXPECT_FALSE(store.deletePDMAtIndex(0));
}

TEST_F(ChatStore, TheHundredAndFirstMessageOfASenderDropsTheOldestSecond) {
    ChatSqliteHelper store;
    store.AddMessageLogToDataBase({"other", "hi", 1, 1000});
    // Times are kept in whole seconds, so two messages share each: "0" and "1" both fall into
    // 1000. The 101st message drops that second, which leaves 100 + 1 - 2 = 99, starting with "2".
    for (int index = 0; index < 100; ++index)
        store.AddMessageLogToDataBase({kHostile, std::to_string(index), 6, 1000 + index / 2.0});
    EXPECT_EQ(store.GetChatMessageCountForPlayer(kHostile), 100);
    store.AddMessageLogToDataBase({kHostile, "newest", 6, 2000.9});

    ChatSqliteHelper::Messages kept;
    store.GetMessageFromDataBaseForSender(&kept, kHostile);
    ASSERT_THAT(kept, SizeIs(99));
    EXPECT_EQ(kept.front().content, "2");
    EXPECT_THAT(kept.back(), testing::FieldsAre(kHostile, "newest", 6, 2000));

    store.DeleteAllMessageFromDatabaseForSender(kHostile);
    EXPECT_EQ(store.GetChatMessageCountForPlayer(kHostile), 0);
    // This message is as old as the dropped ones, but belongs to another sender.
    EXPECT_EQ(store.GetChatMessageCountForPlayer("other"), 1);
}

TEST_F(ChatStore, TakingAMessageOffTheIncomingListMarksItsSendersAsRead) {
    ChatSqliteHelper store;
    for (const char* sender : {"ann", "bob", "ann", "cat", "dan"})
        store.AddMessageLogToDataBase({sender, "hi", 1, 1000});
    const auto unread = [] { return ChatSqliteHelper().getIncomingMessageListSize(); };
    EXPECT_EQ(store.getIncomingMessageListSize(), 5);
    EXPECT_FALSE(store.getIncomingMessageAtIndex(-1));

    // Both of ann's messages go, leaving bob, cat and dan. Index 1 is then cat, and after it dan.
    store.deleteIncomingMessagesForSender(store.getIncomingMessageAtIndex(0)->sender);
    store.deleteIncomingMessageAtIndex(1);
    EXPECT_EQ(store.getIncomingMessageAtIndex(1)->sender, "dan");
    // With false the messages stay unread in the database, so a new helper still finds bob's and
    // dan's.
    store.deleteAllIncomingMessages(false);
    EXPECT_EQ(unread(), 2);
    store.deleteAllIncomingMessages(true);
    EXPECT_EQ(unread(), 0);
}

TEST(ChatStoreBeforeLogin, StoresNothingAndIsNeverSeeded) {
    Game game({.startInLobby = false});
    EXPECT_FALSE(ChatSqliteHelper().savePDM("early"));
    game.launch();
    game.waitForLobby();
    EXPECT_THAT(storedTexts(), IsEmpty());
}

} // namespace
} // namespace test
