// The player's friends, as the server pushes them page by page.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct FriendInfo {
    FriendInfo() = default;
    FriendInfo(std::string name, std::string fb_id, std::string jabber_id, std::string vcard, std::string money,
               std::string status, bool vcardMissing)
        : name(std::move(name)), fb_id(std::move(fb_id)), jabber_id(std::move(jabber_id)), vcard(std::move(vcard)),
          status(std::move(status)), money(std::move(money)), vcardMissing(vcardMissing) {}

    std::string name;
    std::string fb_id;
    std::string jabber_id;
    std::string vcard;
    std::string status;
    std::string money;
    bool vcardMissing = false;
};

struct FriendInfoStrct {
    std::vector<FriendInfo> friends;
    /// This is the last page.
    bool end = false;
};
