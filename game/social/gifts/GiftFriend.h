// One row of the gifts screen's send tab.
#pragma once

#include "talk/CFriend.h"

#include <optional>

class GiftFriend {
public:
    /// Copies `entry`, which may be null: the roster is emptied at every logout.
    GiftFriend(const CFriend* entry, std::string socialId) : _socialId(std::move(socialId)) {
        if (entry)
            _friend.emplace(entry);
    }

    std::string name() const { return _friend ? _friend->GetFriendName() : std::string(); }
    bool getIsAlreadyGifted() const { return _alreadyGifted; }
    void setIsAlreadyGifted(bool gifted) { _alreadyGifted = gifted; }
    bool getIsSelected() const { return _selected; }
    void setIsSelected(bool selected) { _selected = selected; }
    const std::string& getFbId() const { return _socialId; }
    void setFbId(std::string socialId) { _socialId = std::move(socialId); }

private:
    std::optional<CFriend> _friend;
    bool _alreadyGifted = false;
    bool _selected = true;
    std::string _socialId;
};
