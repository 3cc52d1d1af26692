/*
 * Merges the server's friends list and leaderboard into the friend store and the shared state.
 * Each page of friends is split: entries that are the player's own replace the own identity, the
 * rest update the store and the list of who is online. The leaderboard is rearranged with the
 * player's own row first, and setMyNickname relies on that place when the name changes later. Both
 * replies may come in either order, so each side corrects the name when it arrives.
 */
#include "app/AppInternals.h"

#include "base/Text.h"
#include "protocol/services/LeaderBoardTasks.h"
#include "screens/lobby/MainScene.h"

using namespace app;

namespace {

constexpr const char* kOnline = "online";

std::unique_ptr<CFriend> toFriend(const FriendInfo& entry) {
    return std::make_unique<CFriend>(entry.name, entry.fb_id, entry.jabber_id, entry.status);
}

/// Rows without a rank come last.
int rankOf(const VexloLeaderInfo& row) {
    return base::leadingNumber<int>(row.rank).value_or(std::numeric_limits<int>::max());
}

/// Empty before my own identity is known.
std::string myBareJid(const AppCore& app) {
    return app.getMineInfo() ? app.getMineInfo()->GetJid().bare().Str() : "";
}

// With no Apple id stored, the stored guest name is used. Otherwise the name kept for Apple wins,
// then the server's name if this is an Apple login, and failing that the result is empty.
std::string guestNickname(const AppCore& app, const FriendInfo& entry) {
    if (defaults().getStringForKey(keys::kAppleUserId).empty())
        return defaults().getStringForKey(keys::kGuestNickName);
    return orElse(defaults().getStringForKey("GuestNickNameAppleKey"), app.isLoggedInViaApple() ? entry.name : "");
}

} // namespace

void AppCore::UpdateFriendsList(AppFriendsList& page) {
    for (FriendInfo& entry : page.friends)
        if (!takeOwnEntry(entry))
            mergeFriend(entry);
    defaults().flush();
}

bool AppCore::takeOwnEntry(const FriendInfo& entry) {
    // A guest has no social id, and neither has any other guest: only the JID tells them apart.
    const std::string socialId = after(entry.fb_id, kSocialPrefix);
    // For a guest both social ids are empty and so equal, which proves nothing, and the address
    // must match as well. For a social player with id 123 on both sides the id is enough.
    const bool bySocialId = socialId == defaults().getStringForKey(keys::kSocialUserId) &&
                            (!socialId.empty() || buzz::Jid(entry.jabber_id).sameBare(jabber()->GetMyJid()));
    const bool isGuestOrApple = defaults().getStringForKey(keys::kGuestLogin) == keys::kGuest ||
                                !defaults().getStringForKey(keys::kAppleUserId).empty();
    // Guests and Apple players are also recognised when the entry's id equals the name used to log
    // in. An empty id never counts.
    const bool byUserName =
        isGuestOrApple && !entry.fb_id.empty() && entry.fb_id == g_mainApp->GetClientSettings()->user;
    if (!bySocialId && !byUserName)
        return false;

    // The store and the player state each own a separate object. A later change to one does not
    // show in the other.
    g_mainApp->GetFriendStore()->AddFriend(toFriend(entry));
    // Must come before the steps below, which read the own entry for the id in the file name and
    // for the address compared with the leaderboard.
    _state->player.myFriend = toFriend(entry);
    if (bySocialId) {
        getMineInfo()->SetAvatarImagePath(g_mainApp->GetImageCacheFilePath() + getMyId() + ".png");
        setMyNickname(entry.name);
        refreshMineAvatar();
    } else {
        const std::string nickname = guestNickname(*this, entry);
        const std::string avatar = defaults().getStringForKey(keys::kGuestAvatar);
        // The card is sent only when both name and avatar are known, so a half-filled choice does
        // not reach the server.
        if (!nickname.empty() && !avatar.empty())
            setVcard(nickname, avatar);
    }
    return true;
}

void AppCore::mergeFriend(FriendInfo& entry) {
    // Stripped before the entry is turned into a friend, so that the store holds ids without the
    // prefix.
    if (entry.fb_id.starts_with(kSocialPrefix))
        entry.fb_id.erase(0, kSocialPrefix.size());

    CFriendStore* store = g_mainApp->GetFriendStore();
    CFriend* known = store->GetFriendByJabberId(entry.jabber_id);
    // Statuses are reduced to two. For a known friend who is online, a new status of away is
    // stored as offline and takes him off the online list. An empty status says nothing and
    // changes nothing.
    if (known && entry.status == kOnline) {
        known->setStatus(kOnline);
        setOnlinePlayersList(known->GetJid().Str());
    } else if (known && !entry.status.empty() && known->status() != entry.status) {
        known->setStatus("offline");
        std::erase(_state->friends.onlinePlayers, known->GetJid().Str());
    }

    // Work goes on with the object the store returns, and not with the one just made, because the
    // store decides which it keeps.
    CFriend* kept = store->AddFriend(toFriend(entry));
    if (kept->isLocalFriend())
        kept->SetFriendName(entry.name);
    if (!entry.vcard.empty())
        addToFacebookAvatarImageQueue(entry.jabber_id);
}

void AppCore::setOnlinePlayersList(const std::string& jid) {
    Texts& online = _state->friends.onlinePlayers;
    const bool isMine = getMineInfo() && getMineInfo()->GetJid().Str() == jid;
    // Keeps the list free of duplicates and of the player himself, since the same friend can be
    // reported online many times.
    if (!isMine && std::ranges::find(online, jid) == online.end())
        online.push_back(jid);
}

void AppCore::setMyNickname(const std::string& name) {
    _state->player.myNickname = name;
    updateUserNameInMainScene(name);
    // The name is kept over a logout, so the leaderboard may have come under the previous account's name, before the
    // friends list that brings this account's own.
    if (std::optional<VexloLeaderInfoStruct>& board = _state->friends.leaderBoard;
        board && !board->leaders.empty() && board->leaders.front().user == myBareJid(*this))
        board->leaders.front().name = name;
}

void AppCore::updateUserNameInMainScene(const std::string& name) {
    if (MainScene* lobby = getMainScene())
        lobby->updateName(name);
}

void AppCore::getLeaderBoard() {
    sendRequest(buzz::Request(&VexloJabber::GetLeaderBoardTask::GetLeaderBoard, gameService())
                    .Then(onAccepted(this, &AppCore::OnGetVexloLeaderBoardSuccess)));
}

void AppCore::OnGetVexloLeaderBoardSuccess(const VexloLeaderInfoStruct& reply) {
    _state->friends.leaderBoard = reply;
    // Refers to the stored copy, so the changes below do not touch the reply.
    std::vector<VexloLeaderInfo>& rows = _state->friends.leaderBoard->leaders;

    if (const auto mine = std::ranges::find(rows, myBareJid(*this), &VexloLeaderInfo::user); mine != rows.end()) {
        mine->name = orElse(getMyNickName(), mine->name);
        // With ranks 1, 2, 3, 4 and the player third, the swap gives 3, 2, 1, 4. The sort below
        // leaves the first place alone and yields 3, 1, 2, 4.
        std::iter_swap(mine, rows.begin());
    }
    // The check keeps begin() + 1 valid. The stable sort leaves rows of equal rank in the order
    // they had after the swap.
    if (!rows.empty())
        std::ranges::stable_sort(rows.begin() + 1, rows.end(), {}, rankOf);

    CFriendStore* store = g_mainApp->GetFriendStore();
    for (const VexloLeaderInfo& row : rows) {
        // Rows without a social id are filed under the user part of their address. Players already
        // in the store are left as they are.
        const std::string id = orElse(userPart(row.fbid), buzz::Jid(row.user).node());
        if (!store->GetFriendByJabberId(row.user))
            store->AddFriend(std::make_unique<CFriend>(row.name, id, row.user, ""));
    }
    refreshMineAvatar();
}

// Points into the shared state. The next leaderboard reply or a logout makes the rows behind it
// invalid, so it should be fetched anew each time.
const VexloLeaderInfoStruct* AppCore::getLeaderInfo() const {
    return pointerTo(_state->friends.leaderBoard);
}

std::vector<VexloLeaderInfo> AppCore::getTopPlayersList() const {
    return _state->friends.topPlayers;
}

std::vector<VexloLeaderInfo> AppCore::getPlayersAroundList() const {
    return _state->friends.playersAround;
}

std::string AppCore::getFbIdFormThirdPartyId(const std::string& user) const {
    if (const VexloLeaderInfoStruct* board = getLeaderInfo())
        for (const VexloLeaderInfo& row : board->leaders)
            if (row.user.find('@') == std::string::npos ? row.user == user : userPart(row.user) == userPart(user))
                return row.fbid;
    return {};
}

AppCore::Texts AppCore::getThirdPartyIdFormFbId(const Texts& fbIds) const {
    Texts users;
    if (const VexloLeaderInfoStruct* board = getLeaderInfo())
        for (const std::string& id : fbIds)
            if (const auto row = std::ranges::find(board->leaders, id, &VexloLeaderInfo::fbid);
                row != board->leaders.end())
                users.push_back(row->user);
    return users;
}
