// A roster: one entry for each person, in display order.
#pragma once

#include "talk/CFriend.h"

#include <memory>
#include <vector>

/// Main thread only. Display order is online friends, offline game friends, then local friends, each group by name.
/// Every pointer that is handed out stays valid until ClearStore.
class CFriendStore {
public:
    using List = std::vector<CFriend*>;

    void ClearStore();
    /// Keeps `entry`, or merges it into the entry for the same person. Returns the one that is in the store.
    CFriend* AddFriend(std::unique_ptr<CFriend> entry);
    /// Takes everyone with that bare JID off the lists.
    void RemoveFriend(const std::string& jid);
    /// After the entries that are equal to it.
    static void AddFriendToSortedList(List& list, CFriend* entry);

    // The first match, or null.
    CFriend* GetFriend(const std::string& id) const;
    CFriend* GetFriendByNode(const std::string& node) const;
    /// The resource doesn't count.
    CFriend* GetFriendByJabberId(const buzz::Jid& jid) const;
    CFriend* GetFriendByJabberId(const std::string& jid) const { return GetFriendByJabberId(buzz::Jid(jid)); }

    /// Whatever the case of the ASCII letters.
    List GetFriendListContainingString(const std::string& text) const;
    /// Without the player's own entry.
    List GetFriendList() const;
    List GetFriendsLeaderBoard() const;
    List GetGlobalLeaderBoard() const { return {}; }

private:
    std::vector<std::unique_ptr<CFriend>> _owned;
    List _listed;
};
