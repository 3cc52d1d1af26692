/*
 * Keeps the friend list in memory, with entries for the same person merged into one. AddFriend
 * looks for a match, merges into it or takes over the new entry, and then places it by group and
 * name. _owned keeps the objects alive, while _listed holds plain pointers to those that lookups
 * can find.
 */
#include "talk/CFriendStore.h"

#include "base/Text.h"

#include <algorithm>

namespace {

// The order of these values is the order of the groups in the list.
enum class Group { Online, GameFriend, LocalFriend };

Group groupOf(const CFriend& entry) {
    if (entry.isOnline())
        return Group::Online;
    return entry.isGameFriend() ? Group::GameFriend : Group::LocalFriend;
}

bool comesBefore(const CFriend* a, const CFriend* b) {
    if (groupOf(*a) != groupOf(*b))
        return groupOf(*a) < groupOf(*b);
    return a->GetFriendName() < b->GetFriendName();
}

// An invalid JID matches nobody, so entries without an account aren't taken for each other.
bool hasAccount(const CFriend& entry, const buzz::Jid& jid) {
    return jid.isValid() && entry.GetJid().sameBare(jid);
}

// Ids decide, except when the kept entry has none and both are game friends. Then the accounts are
// compared, so an entry that brings the id finds the one it belongs to.
bool isSamePerson(const CFriend& kept, const CFriend& entry) {
    if (kept.GetFriendId().empty() && kept.isGameFriend() && entry.isGameFriend())
        return hasAccount(kept, entry.GetJid());
    return kept.GetFriendId() == entry.GetFriendId();
}

void merge(CFriend& kept, const CFriend& entry) {
    // Comes before the account check below, which then holds if the JID just copied is valid.
    if (kept.GetJid().empty())
        kept.SetJid(entry.GetJid());
    if (entry.isGameFriend())
        kept.setStatus(entry.status());
    if (kept.GetFriendId().empty() && hasAccount(kept, entry.GetJid())) {
        kept.SetFriendId(entry.GetFriendId());
        kept.SetFriendName(entry.GetFriendName());
    }
    if (!entry.isMe()) {
        kept.setXp(entry.xp());
        kept.setMoney(entry.money());
        kept.setLevel(entry.level());
    }
}

template <class Predicate>
CFriend* firstOf(const CFriendStore::List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : *found;
}

/// Sorted anew, since a name or a status may have been changed in place.
template <class Predicate>
CFriendStore::List allOf(const CFriendStore::List& list, Predicate matches) {
    CFriendStore::List chosen;
    std::ranges::copy_if(list, std::back_inserter(chosen), matches);
    std::ranges::stable_sort(chosen, comesBefore);
    return chosen;
}

} // namespace

void CFriendStore::ClearStore() {
    _listed.clear();
    _owned.clear();
}

CFriend* CFriendStore::AddFriend(std::unique_ptr<CFriend> entry) {
    CFriend* kept = firstOf(_listed, [&](const CFriend* other) { return isSamePerson(*other, *entry); });
    if (kept) {
        merge(*kept, *entry);
        // Taken out and inserted again, because the merge may have changed the group or name that
        // sets its place.
        std::erase(_listed, kept);
    } else {
        kept = _owned.emplace_back(std::move(entry)).get();
    }
    AddFriendToSortedList(_listed, kept);
    return kept;
}

// Only unlists the entry: the object stays in _owned, so pointers to it outlive the removal.
void CFriendStore::RemoveFriend(const std::string& jid) {
    const buzz::Jid account(jid);
    std::erase_if(_listed, [&](const CFriend* entry) { return hasAccount(*entry, account); });
}

void CFriendStore::AddFriendToSortedList(List& list, CFriend* entry) {
    list.insert(std::ranges::find_if(list, [entry](const CFriend* other) { return comesBefore(entry, other); }), entry);
}

CFriend* CFriendStore::GetFriend(const std::string& id) const {
    return firstOf(_listed, [&](const CFriend* entry) { return entry->GetFriendId() == id; });
}

CFriend* CFriendStore::GetFriendByNode(const std::string& node) const {
    return firstOf(_listed, [&](const CFriend* entry) { return entry->GetJid().node() == node; });
}

CFriend* CFriendStore::GetFriendByJabberId(const buzz::Jid& jid) const {
    return firstOf(_listed, [&](const CFriend* entry) { return hasAccount(*entry, jid); });
}

// Case is ignored. An empty text is found in every name and so gives the whole list, the user's
// own entry included.
CFriendStore::List CFriendStore::GetFriendListContainingString(const std::string& text) const {
    const std::string wanted = base::toLower(text);
    return allOf(_listed, [&](const CFriend* entry) {
        return base::toLower(entry->GetFriendName()).find(wanted) != std::string::npos;
    });
}

CFriendStore::List CFriendStore::GetFriendList() const {
    return allOf(_listed, [](const CFriend* entry) { return !entry->isMe(); });
}

CFriendStore::List CFriendStore::GetFriendsLeaderBoard() const {
    return allOf(_listed, [](const CFriend*) { return true; });
}
