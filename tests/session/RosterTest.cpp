/*
 * Tests the friend store by itself, without a session. AddFriend() either takes in a new entry or
 * merges it into one for the same person, and the tests watch which of the two happened, what the
 * merge kept, and how the lists are ordered.
 */
#include "talk/CFriendStore.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

CFriend* add(CFriendStore& store, const CFriend& entry) {
    return store.AddFriend(std::make_unique<CFriend>(entry));
}

std::vector<std::string> names(const CFriendStore::List& list) {
    std::vector<std::string> result;
    for (const CFriend* entry : list)
        result.push_back(entry->GetFriendName());
    return result;
}

TEST(Roster, ListsOnlineThenGameThenLocalFriendsByName) {
    CFriendStore store;
    add(store, {"Abe", "1", "", "offline"});
    add(store, {"ann", "2", "ann@x", "offline"});
    add(store, {"Anna", "3", "anna@x", "offline"});
    add(store, {"Ann", "4", "ann2@x", "offline"});
    add(store, {"Zoe", "5", "zoe@x", "online"});
    store.AddFriend(std::make_unique<CurrentUser>("Me", "6", "me@x", ""));

    // Zoe is online; the next three have a jid and stand in byte order, capitals before small
    // letters; Abe has no jid and comes last.
    EXPECT_THAT(names(store.GetFriendList()), ElementsAre("Zoe", "Ann", "Anna", "ann", "Abe"));
    EXPECT_THAT(names(store.GetFriendsLeaderBoard()), Contains("Me"));
    EXPECT_THAT(names(store.GetFriendListContainingString("ANN")), ElementsAre("Ann", "Anna", "ann"));

    // Id 1 is Abe, who gains a jid and goes online but keeps his name, since the new one is empty.
    add(store, {"", "1", "abe@x", "online"});
    store.RemoveFriend("anna@x/phone");
    EXPECT_THAT(names(store.GetFriendList()), ElementsAre("Abe", "Zoe", "Ann", "ann"));
}

TEST(Roster, KnowsOnePersonFromTwo) {
    struct Case {
        const char* why;
        CFriend first;
        CFriend second;
        bool same;
    };
    // Two ids decide alone. If one is missing, the accounts are compared without their resource,
    // and an empty account doesn't count as a different one.
    const Case cases[] = {
        {"same id", {"A", "1", "a@x", ""}, {"B", "1", "b@x", ""}, true},
        {"other id", {"A", "1", "a@x", ""}, {"A", "2", "a@x", ""}, false},
        {"no id yet, same account", {"A", "", "a@x/one", ""}, {"B", "2", "a@x/two", ""}, true},
        {"no ids, other account", {"A", "", "a@x", ""}, {"B", "", "b@x", ""}, false},
        {"no ids, one account", {"A", "", "", ""}, {"B", "", "b@x", ""}, true},
    };
    for (const Case& each : cases) {
        CFriendStore store;
        const CFriend* first = add(store, each.first);
        EXPECT_EQ(add(store, each.second) == first, each.same) << each.why;
        EXPECT_THAT(store.GetFriendList(), SizeIs(each.same ? 1 : 2)) << each.why;
    }
}

TEST(Roster, AMergeFillsInWhatTheEntryLacked) {
    CFriendStore store;
    const CFriend* kept = add(store, {"Unknown", "", "ravi@x", "offline"});
    CFriend update("Ravi", "7", "ravi@x/phone", "online");
    update.setMoney(5'000'000'000);
    add(store, update);
    EXPECT_EQ(store.GetFriend("7"), kept);
    EXPECT_EQ(store.GetFriendByJabberId("ravi@x/other"), kept);
    EXPECT_EQ(kept->GetFriendName(), "Ravi");
    EXPECT_EQ(kept->money(), 5'000'000'000);

    // The social network's list knows nothing of who is online.
    add(store, {"Ravi K", "7", "", "offline"});
    EXPECT_TRUE(kept->isOnline());
    EXPECT_EQ(kept->GetFriendName(), "Ravi");

    add(store, {"Local", "8", "", "offline"});
    // The entry just added has an empty jid, which must not make it the answer to an empty search.
    EXPECT_EQ(store.GetFriendByJabberId(""), nullptr);
}

} // namespace
