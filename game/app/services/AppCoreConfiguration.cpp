/*
 * Asks the server for the game settings and keeps the reply in _state->gameStuff, which the
 * getters read. A reply also starts loading a rewarded video, refreshes the lobby if it is on
 * display and fetches received gifts when sharing is on. Until a reply has come, the getters
 * return the values the struct started with.
 */
#include "app/AppInternals.h"

#include "app/RewardedVideoManager.h"
#include "protocol/services/SettingsTasks.h"
#include "screens/lobby/MainScene.h"

using namespace app;

namespace {

void setUpRewardedVideo(const std::string& placement) {
    RewardedVideoManager* videos = RewardedVideoManager::getInstance();
    videos->setRewardedVideoSource(RV_SOURCE_IRONSOURCE);
    // The video user is the node part of the session's JID, so the jabber client must exist when
    // this runs.
    videos->setUserID(jabber()->GetMyJid().node());
    videos->setRewardedVideoId(placement);
    videos->loadRewardedVideoForId(placement);
}

} // namespace

void AppCore::getGameStuff() {
    sendRequest(buzz::Request(&VexloJabber::GameStuffTask::getGameStuff, gameService(), device().getAppVersion())
                    .Then(onAccepted(this, &AppCore::onGameStuffSuccess)));
}

void AppCore::onGameStuffSuccess(const GameStuffStruct& reply) {
    // Stored first, because isGiftSharingEnable() below reads the kept copy and not `reply`.
    _state->gameStuff = reply;
    _state->gameStuff.rewarded_video_ad_type = "ironsource"; // Whatever the server names.
    if (!reply.rewarded_video_ad_id.empty())
        setUpRewardedVideo(reply.rewarded_video_ad_id);
    if (auto* lobby = screenOnDisplay<MainScene>())
        lobby->refreshGiftButton();
    if (isGiftSharingEnable())
        getReceivedGiftsListFromServer();
}

// The reference points into the kept settings, and the next reply overwrites them, so copy the
// levels to hold them longer.
const std::vector<LevelInfoStruct>& AppCore::getLevelInfo() const {
    return _state->gameStuff.levels;
}

std::string AppCore::getMessageforMultipleHouse() const {
    return _state->gameStuff.multiple_house;
}

std::string AppCore::getMessageforTwoHouse() const {
    return _state->gameStuff.fixed_house;
}

std::string AppCore::getVideoBtnUrl() const {
    return _state->gameStuff.rewarded_video_link;
}

std::string AppCore::helpAndSupportLink() const {
    return _state->gameStuff.help_and_support_url;
}

bool AppCore::isGiftSharingEnable() const {
    return _state->gameStuff.enable_gift_sharing;
}
