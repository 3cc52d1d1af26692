// One friend, known from the game server's roster, from the social network, or from both.
#pragma once

#include "xmpp/Jid.h"

#include <cstdint>
#include <string>
#include <utility>

class CFriend {
public:
    static constexpr const char* kOnline = "online";
    static constexpr const char* kOffline = "offline";

    /// `id` is the social network's. `jid` is empty for a friend without a game account.
    CFriend(std::string name, std::string id, const std::string& jid, std::string status)
        : _name(std::move(name)), _id(std::move(id)), _jid(jid), _status(std::move(status)) {}
    explicit CFriend(const CFriend* other) : CFriend(*other) {}
    CFriend(const CFriend&) = default;
    CFriend& operator=(const CFriend&) = default;
    virtual ~CFriend() = default;

    virtual bool isMe() const { return false; }
    bool isOnline() const { return _status == kOnline; }
    bool isGameFriend() const { return _jid.isValid(); }
    bool isLocalFriend() const { return !isGameFriend(); }

    const std::string& GetFriendName() const { return _name; }
    /// An empty name is ignored.
    void SetFriendName(const std::string& name) {
        if (!name.empty())
            _name = name;
    }
    const std::string& GetFriendId() const { return _id; }
    void SetFriendId(const std::string& id) { _id = id; }
    const buzz::Jid& GetJid() const { return _jid; }
    void SetJid(const buzz::Jid& jid) { _jid = jid; }

    const std::string& GetAvatarImagePath() const { return _avatarImagePath; }
    void SetAvatarImagePath(const std::string& path) { _avatarImagePath = path; }
    const std::string& getImageLink() const { return _imageLink; }
    void setImageLink(const std::string& link) { _imageLink = link; }

    std::string status() const { return _status; }
    /// Returns true when the status was that already.
    bool setStatus(std::string status) {
        const bool unchanged = status == _status;
        _status = std::move(status);
        return unchanged;
    }

    std::int64_t money() const { return _money; }
    void setMoney(std::int64_t money) { _money = money; }
    std::int64_t xp() const { return _xp; }
    void setXp(std::int64_t xp) { _xp = xp; }
    int level() const { return _level; }
    void setLevel(int level) { _level = level; }

private:
    std::string _name;
    std::string _id;
    buzz::Jid _jid;
    std::string _avatarImagePath;
    std::string _status;
    std::string _imageLink;
    std::int64_t _money = 0;
    std::int64_t _xp = 0;
    int _level = 0;
};

/// The player's own entry on a leaderboard.
class CurrentUser : public CFriend {
public:
    using CFriend::CFriend;

    bool isMe() const override { return true; }
};
