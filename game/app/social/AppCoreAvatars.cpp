/*
 * Finds, downloads and stores the pictures and names of players. Pictures come by two routes:
 * social accounts have a web address, taken from the leaderboard or the caller, and the others
 * have a vCard that must be requested from the chat server. Callers get a sprite with the default
 * picture at once, and the real one follows when the answer arrives. Incoming cards update the
 * friend store or the player's own entry, and are passed on to the running game as events.
 */
#include "app/AppInternals.h"

#include "base/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "mirror/VexloGameData.h"
#include "protocol/records/VCardInfo.h"
#include "screens/lobby/MainScene.h"
#include "sdk/device/GameHelper.h"
#include "sdk/web/WebManager.h"
#include "xmpp/Encoding.h"

using namespace app;
using engine::Sprite;

namespace {

constexpr int kFriendPictureSeconds = 3600;

/// The reply's picture was written when the path is no longer the bare folder.
bool hasPicture(const VCardInfoStrt& card) {
    return !card.imagePath.empty() && card.imagePath != base::writablePath();
}

// Looks the friend up by address first, then by social id. A card for somebody not in the store is
// ignored.
void updateFriendEntry(const VCardInfoStrt& card) {
    CFriendStore* store = g_mainApp->GetFriendStore();
    CFriend* entry = store->GetFriendByJabberId(card.id);
    if (!entry && !card.id.empty())
        entry = store->GetFriend(AppCore::getFbIdFromUserId(card.id));
    if (entry) {
        entry->SetAvatarImagePath(card.imagePath);
        entry->SetFriendName(card.nickname);
    }
}

/// The stored choice is a full path, which goes stale when the game's folder is moved.
std::string readAvatar(const std::string& file) {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    // When the full path no longer exists, only the file name is looked up: a stored
    // /old/place/cat.txt is then read as cat.txt.
    return files->getStringFromFile(files->isFileExist(file) ? file : std::filesystem::path(file).filename().string());
}

// True for guests and for Apple players, whose display name is taken from their own card. For the
// rest the card leaves the entry's name alone.
bool namesItselfByCard() {
    const std::string guestLogin = defaults().getStringForKey(keys::kGuestLogin);
    return guestLogin == keys::kGuest || (!guestLogin.empty() && defaults().getStringForKey("apple") == "APPLE");
}

} // namespace

bool AppCore::isFacebookId(const std::string& id) {
    return after(id, "@") == base::Settings::text("domains.social");
}

// Only an id that carries the social prefix is reduced to its user part. With the prefix, 12@host
// becomes 12; without it, 12@host comes back whole.
std::string AppCore::getFbIdFromUserId(const std::string& id) {
    std::string bare = id;
    return GameHelper::replace(bare, kSocialPrefix, "") ? userPart(bare) : id;
}

std::string AppCore::getFacebookURLForID(const std::string& id) const {
    std::string url;
    // Both sides are reduced in the same way, so ids with and without the prefix can meet. The
    // search does not stop at a match, so the last matching row decides.
    if (const VexloLeaderInfoStruct* board = getLeaderInfo())
        for (const VexloLeaderInfo& row : board->leaders)
            if (getFbIdFromUserId(row.user) == getFbIdFromUserId(id))
                url = row.url;
    return getDecodedUrl(url);
}

Sprite* AppCore::getSpriteForId(const std::string& id, const std::string& pictureUrl) {
    const bool social = isFacebookId(id);
    // Only non-social players are looked up in this cache, by the user part of the id.
    if (Sprite* stored = social ? nullptr : getAvatarImageFromCacheWithName(userPart(id)))
        return stored;

    Sprite* sprite = Sprite::create(kDefaultAvatar);
    // The player's own address comes from the leaderboard, and the one passed in is not used.
    const std::string url = isMe(id) ? getFacebookURLForID(id) : pictureUrl;
    if (social && !url.empty())
        updateDownloadedImage(url, sprite, false);
    else
        retriveAvatarImageAsVCardForId(id);
    return sprite;
}

Sprite* AppCore::getSpriteForIdForGifts(const std::string& id) {
    Sprite* sprite = Sprite::create(kDefaultAvatar);
    updateDownloadedImage(getFacebookURLForID(id), sprite, false);
    return sprite;
}

std::string AppCore::getPlayerAvatar(const std::string& id) const {
    return orElse(ulmek::WebManager::getInstance()->getCompleteFileName(getFacebookURLForID(id)), kDefaultAvatar);
}

void AppCore::updateDownloadedImage(const std::string& url, Sprite* sprite, bool fit) {
    if (!sprite)
        return;
    // A picture already on disk is set at once and costs no download.
    if (const std::string file = ulmek::WebManager::getInstance()->getCompleteFileName(url); !file.empty()) {
        sprite->setTextureKeepingSize(engine::textures().load(file));
        return;
    }

    downloadImage(url, engine::guarded(sprite, [this, sprite, fit](const ulmek::UResponse* response) {
                      // An answer that comes while the game is in the background is dropped, and
                      // the sprite keeps its present picture.
                      if (IsApplicationRunningInBackground())
                          return;
                      const engine::TexturePtr picture = engine::Texture::decode(downloadedBytes(response));
                      // Bytes that cannot be decoded leave the sprite as it was.
                      if (!picture)
                          return;
                      engine::textures().removeUnused();
                      if (fit)
                          sprite->setTexture(picture);
                      else
                          sprite->setTextureKeepingSize(picture);
                  }));
}

// Downloads a friend's picture ahead of need. No sprite takes part, and the callback only writes
// to the log.
void AppCore::addToFacebookAvatarImageQueue(const std::string& jid) {
    const auto cached = [](const ulmek::UResponse* response) {
        GameHelper::printCrashlyticsLog("AppCore::addToFacebookAvatarImageQueue");
        if (!downloadedBytes(response).empty())
            logError(" PreCached FB Image ");
    };
    downloadImage(getFacebookURLForID(jid), cached, "", kFriendPictureSeconds);
}

void AppCore::refreshMineAvatar() {
    if (MainScene* lobby = getMainScene())
        lobby->refreshUserProfile();
}

void AppCore::retriveAvatarImageAsVCardForId(const std::string& id) {
    VCardInfoStrt card;
    card.id = id;
    card.domain = buzz::Jid(id).domain();
    // Starts as the bare folder, and hasPicture later takes an unchanged folder to mean that no
    // picture came.
    card.imagePath = base::writablePath();
    if (const VexloGameData* game = getCurrentGame())
        card.jid = game->getTableId();
    if (jabber())
        jabber()->GetVcardInfo(std::move(card));
}

void AppCore::setVcard(const std::string& nickname, const std::string& avatarFile) {
    VCardInfoStrt card;
    card.nickname = nickname;
    if (const CFriend* me = getMineInfo())
        card.id = me->GetJid().bare().Str();
    // Without an avatar file the card carries the name alone, with no picture fields filled in.
    if (!avatarFile.empty()) {
        card.imagePath = base::writablePath();
        card.photoBase64 = talk_base::encodeBase64(readAvatar(avatarFile));
    }
    jabber()->SetVCard(std::move(card));
}

void AppCore::OnVcardInfoSuccess(VCardInfoStrt card) {
    if (isFacebookId(card.domain))
        return OnVcardInfoSuccessForFb(std::move(card));

    // The login name decides whether the card is the player's own. Any other card goes to the
    // friend store.
    if (userPart(card.id) != g_mainApp->GetClientSettings()->user) {
        updateFriendEntry(card);
    } else {
        if (CFriend* me = getMineInfo()) {
            me->SetAvatarImagePath(card.imagePath);
            if (namesItselfByCard())
                me->SetFriendName(card.nickname);
            if (hasPicture(card))
                refreshMineAvatar();
        }
        // A card without a nickname must not wipe the name already known.
        if (!card.nickname.empty()) {
            setMyNickname(card.nickname);
        }
    }
    // The game is told only when there is a picture to show, after the entries above have been
    // updated.
    if (hasPicture(card))
        vCardReceived(card.id);
}

void AppCore::OnVcardInfoSuccessForFb(VCardInfoStrt card) {
    if (!card.url.empty()) {
        // Decoded before the events go out, because the first of them carries the address to the
        // game.
        card.url = getDecodedUrl(card.url);
        vCardReceivedForFb(card);
        vCardReceived(card.id);
    }
    // Runs even when the card has no address, since the name may still be new.
    updateFriendEntry(card);
}

void AppCore::vCardReceived(const std::string& id) {
    if (VexloGameData* game = getCurrentGame())
        game->addOnIncomingNetworkEvent({IncomingNetworkEventForGame::VCardReceived, FacebookVcardInfoStruct{id, ""}});
}

void AppCore::vCardReceivedForFb(const VCardInfoStrt& card) {
    if (VexloGameData* game = getCurrentGame())
        game->addOnIncomingNetworkEvent(
            {IncomingNetworkEventForGame::FbVCardReceived, FacebookVcardInfoStruct{card.id, card.url}});
}
