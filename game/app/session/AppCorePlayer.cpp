/*
 * Keeps the player's own identity and figures in the shared state. The identity hangs on one
 * CFriend object, which login creates and logout destroys, so the readers here check it for null
 * before they use it. Level, points and energy are held as text, and an empty text is replaced by
 * a default when it is read, not when it is stored. Money exists twice, as a number in the player
 * info and as a separate text.
 */
#include "app/AppInternals.h"

#include "base/Text.h"
#include "sdk/analytics/AnalyticsHandler.h"
#include "sdk/device/GameHelper.h"

using namespace app;

std::string AppCore::getMyId() const {
    return getMineInfo() ? getMineInfo()->GetJid().node() : std::string();
}

std::string AppCore::getMyName() const {
    if (getMineInfo() && !getMineInfo()->GetFriendName().empty())
        return getMineInfo()->GetFriendName();
    const std::string guestName = orElse(defaults().getStringForKey(keys::kGuestNickName), "Guest" + publicDeviceId());
    if (defaults().getStringForKey(keys::kGuestLogin) == keys::kGuest)
        return guestName;
    return orElse(defaults().getStringForKey("FB_AccountNameKey"), guestName);
}

std::string AppCore::getMyNickName() const {
    return _state->player.myNickname;
}

CFriend* AppCore::getMineInfo() const {
    return _state->player.myFriend.get();
}

// Refreshes the name and the address inside the shared struct on each call, then hands out a
// pointer to that struct and not a copy. With a social login but no own entry yet, the earlier
// name stays.
PlayerInfo* AppCore::getMyPlayerInfo() {
    PlayerInfo& info = _state->player.myPlayerInfo;
    const CFriend* me = getMineInfo();
    if (!isLoggedInViaFacebook())
        info.name = getMyNickName();
    else if (me)
        info.name = me->GetFriendName();
    if (me)
        info.player = me->GetJid().bare().Str();
    return &info;
}

bool AppCore::isMe(const std::string& id) const {
    const CFriend* me = getMineInfo();
    // A free seat has no id, and neither has a Google or Apple player's own entry.
    return me && !id.empty() && (id == me->GetFriendId() || id == me->GetJid().bare().Str());
}

// The pointers are borrowed from the shared list. Login and logout both clear that list, so they
// must not be kept.
std::vector<CFriend*> AppCore::getFriendList() const {
    std::vector<CFriend*> friends;
    for (const auto& entry : _state->friends.friendsList)
        friends.push_back(entry.get());
    return friends;
}

std::int64_t AppCore::getMyMoney() const {
    return _state->player.myPlayerInfo.money;
}

void AppCore::setMyMoney(long long money) {
    _state->player.myPlayerInfo.money = money;
}

void AppCore::setMyMoney(const std::string& money) {
    // A text that yields no number leaves the present amount as it is.
    setMyMoney(base::leadingNumber<long long>(money).value_or(getMyMoney()));
}

std::string AppCore::getMoney() const {
    return orElse(_state->player.moneyText, "0");
}

int AppCore::getMoneyInInt() const {
    return base::numberOrZero(getMoney());
}

std::string AppCore::getMoneyInFormat() const {
    return _state->player.moneyText.empty() ? "0" : GameHelper::getChipsInShortFormat(getMoneyInInt());
}

void AppCore::setMyLevel(const std::string& level) {
    const int reached = base::numberOrZero(level);
    const int previous = base::numberOrZero(_state->player.myLevel);
    // Logout sets the level to 0, so the first level after a login is taken over silently: 0 to 7
    // shows nothing, 7 to 8 congratulates.
    if (previous >= 1 && previous < reached)
        showMessageDialogWithTimeout(POPUP_NOTICE, "Congratulations, you have levelled up to Level " + level,
                                     kNoticeSeconds);
    _state->player.myLevel = reached == 0 ? "0" : level;
    ulmek::AnalyticsHandler::getInstance()->setUserLevel(level);
}

std::string AppCore::getMyLevel() const {
    return orElse(_state->player.myLevel, "1");
}

void AppCore::setMyXP(const std::string& xp) {
    _state->player.myXP = base::numberOrZero(xp) < 1 ? "0" : xp;
}

std::string AppCore::getMyXP() const {
    return orElse(_state->player.myXP, "0");
}

std::string AppCore::getMyEnergy() const {
    return orElse(_state->player.myEnergy, "0");
}

void AppCore::setMyTrophies(const std::string& trophies) {
    _state->player.myTrophies = trophies;
}

std::string AppCore::getMyTrophies() const {
    return _state->player.myTrophies;
}

void AppCore::setGameType(const std::string& type) {
    _state->player.gameType = type;
}

std::string AppCore::getGameType() const {
    return _state->player.gameType;
}
