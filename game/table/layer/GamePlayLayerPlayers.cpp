// Finding a player's seat and record, and keeping the seats' pictures current.
#include "table/layer/GamePlayLayer.h"

#include "base/Files.h"
#include "table/TableServices.h"
#include "table/seat/PlayerHandSprite.h"
#include "ui/LayerManger.h"

using namespace tableServices;

// Needs the whole id to match, unlike getPlayerInfo. Gives null for a player who has no seat, and
// callers check for it.
PlayerHandSprite* GamePlayLayer::getPlayerHandSprite(const std::string& playerId) const {
    for (const auto& [position, seat] : _seats)
        if (seat->getPlayerId() == playerId)
            return seat;
    return nullptr;
}

// Compares the user part on both sides, so ids that differ elsewhere still find the player.
PlayerInfo* GamePlayLayer::getPlayerInfo(const std::string& id) const {
    for (Player* player : _twin->allPlayers())
        if (userOf(player->getPlayerId()) == userOf(id))
            return player->getPlayerInfo();
    return nullptr;
}

std::string GamePlayLayer::getImageUrlForId(const std::string& id) const {
    const Player* player = _twin->getOtherPlayer(id);
    return player ? player->getPlayerImageUrl() : std::string();
}

// Relies on allPlayers being in the order of the SeatPosition values. The bound gives null for a
// place that has no player.
const Player* GamePlayLayer::playerAtSeat(SeatPosition position) const {
    const std::vector<Player*> players = _twin->allPlayers();
    const auto index = static_cast<std::size_t>(position);
    return index < players.size() ? players[index] : nullptr;
}

// The player's info is tested first, so an empty place or a player without a record opens no
// profile.
void GamePlayLayer::showUserProfile(SeatPosition position) {
    if (const Player* player = playerAtSeat(position); player && player->info)
        LayerManger::getInstance()->showUserProfileLayer(player->getPlayerInfo(), false);
}

// The model decides the place and the seat on screen follows. kNoPlace ends it before anything on
// screen changes.
void GamePlayLayer::updateSeat(const UpdateSeatStruct& update) {
    const int index = _twin->updateSeat(update);
    if (index == TableModel::kNoPlace)
        return;
    checkAndHideShareButton();
    if (const auto seat = _seats.find(static_cast<SeatPosition>(index)); seat != _seats.end())
        seat->second->updateSeat(update);
}

void GamePlayLayer::onPictureReceived(const FacebookVcardInfoStruct& picture) {
    if (!picture.player.empty())
        updateWithDownloadedAvatar(picture.player);
}

// Facebook players and guests have their pictures refreshed in different ways, so the kind of id
// decides the call.
void GamePlayLayer::updateWithDownloadedAvatar(const std::string& playerId) {
    PlayerHandSprite* seat = getPlayerHandSprite(playerId);
    if (!seat)
        return;
    if (AppCore::isFacebookId(playerId))
        seat->showPlayerAvtarImage();
    else
        seat->refreshGuestAvtar();
}

// The record and the seat are updated independently; either may be missing without stopping the
// other.
void GamePlayLayer::updateFbVcardImageUrl(const FacebookVcardInfoStruct& picture) {
    if (Player* player = _twin->getOtherPlayer(picture.player))
        player->setPlayerImageUrl(picture.image_url);
    if (PlayerHandSprite* seat = getPlayerHandSprite(picture.player))
        seat->setFbVcardImageUrl(picture.image_url);
}

// Removes the pictures of seated guests, both the loaded texture and the file. My own and Facebook
// players' pictures stay. It reads the ids from the seats, so it must run while they are still
// there.
void GamePlayLayer::deleteGuestAvtarFile() {
    for (const auto& [position, seat] : _seats) {
        const std::string& id = seat->getPlayerId();
        // The id is the server's, and must not lead out of the folder.
        if (seat == _mySeat || AppCore::isFacebookId(id) || core().isMe(id) || !base::isPlainFileName(userOf(id)))
            continue;
        for (const char* ending : {".png", ".jpg"}) {
            const std::string path = base::writablePath() + userOf(id) + ending;
            // The cached texture has the same path as its key; left behind, it could still be
            // drawn after the file is gone.
            engine::textures().remove(path);
            std::error_code absent;
            // The error code form does not throw, and a guest normally lacks at least one of the
            // two endings.
            std::filesystem::remove(path, absent);
        }
    }
}
