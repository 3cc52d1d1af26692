// The controller's roster, as the friends push and the platform's leaderboard fill it.
#include "talk/session/Internals.h"

#include "base/Text.h"
#include "protocol/records/Community.h"

namespace {

// Friends reach the store by two paths. A friends page is merged entry by entry on the main thread
// and signalled only once its entries are in. A leaderboard reply turns its rows into entries
// here, and the row whose Jid has the player's own node becomes a CurrentUser, without the money,
// level and xp that the others get.
std::unique_ptr<CFriend> entryFor(const LeaderInfoStruct& row, const std::string& myUser) {
    if (buzz::Jid(row.user).node() == myUser)
        return std::make_unique<CurrentUser>(row.name, row.user, row.user, "");
    auto entry = std::make_unique<CFriend>(row.name, row.user, row.user, CFriend::kOffline);
    entry->setMoney(base::numberOrZero<std::int64_t>(row.money));
    entry->setLevel(base::numberOrZero(row.level));
    entry->setXp(base::numberOrZero<std::int64_t>(row.xp));
    return entry;
}

} // namespace

void CJabber::OnFriendsList(FriendInfoStrct page) {
    PostToMain(whileAlive([this, page = std::move(page)]() mutable {
        for (const FriendInfo& info : page.friends)
            mergeFriend(info);
        SignalFriendsList(page.friends, page.end);
    }));
}

// A known friend keeps the name and Jid it was added with, and only its status changes. A new one
// starts as kOffline before the pushed status is applied.
void CJabber::mergeFriend(const FriendInfo& info) {
    CFriend* entry = _friendStore.GetFriend(info.fb_id);
    if (!entry) {
        // A social login's user name holds the player's own id.
        if (info.fb_id.empty() || _settings->user.find(info.fb_id) != std::string::npos)
            return;
        entry =
            _friendStore.AddFriend(std::make_unique<CFriend>(info.name, info.fb_id, info.jabber_id, CFriend::kOffline));
    }
    if (entry->setStatus(info.status))
        SignalFriendStatus(entry);
}

// A failed reply leaves the store and its listeners untouched.
void CJabber::OnLeaderBoardReceived(bool ok, const LeaderBoardInfo& reply) {
    if (!ok)
        return;
    for (const LeaderInfoStruct& row : reply.leaders)
        _friendStore.AddFriend(entryFor(row, _settings->user));
    SignalFriendsLeaderBoard(_friendStore.GetFriendsLeaderBoard());
    SignalFriendList(_friendStore.GetFriendList());
}
