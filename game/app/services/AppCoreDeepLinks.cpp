/*
 * Runs the actions that links ask for by key and value. A link waits in _state->pendingDeepLink
 * until processDeepLinkURL finds a logged-in player and the app in the foreground, and it is
 * cleared only after the action has accepted it. Nothing here repeats the attempt by itself, so
 * other code has to call processDeepLinkURL again when the state changes.
 */
#include "app/AppInternals.h"

#include "app/RewardedVideoManager.h"
#include "engine/host/MainLoop.h"
#include "sdk/device/GameHelper.h"
#include "table/layer/GamePlayLayer.h"

using namespace app;

namespace {

/// As a value, it asks for the action's default.
constexpr const char* kDefaultValue = "true";

void showRewardedVideo(const std::string& value) {
    RewardedVideoManager* videos = RewardedVideoManager::getInstance();
    // With "true" the placement is the one the video manager already holds; any other text is
    // itself the placement.
    const std::string placement = value == kDefaultValue ? videos->getRewardedVideoId() : value;
    if (videos->isVideoLoadedForPlacementId(placement))
        videos->showRewardedVideoForId(placement);
    else
        AppCore::getDelegate()->showMessageDialogWithTimeout(POPUP_ERROR, "No video is loaded", kNoticeSeconds);
}

} // namespace

// Replaces a link that is still waiting; the two are not merged.
void AppCore::setDeepLinkValue(const TextMap& values) {
    _state->pendingDeepLink = values;
}

bool AppCore::isDeepLinkExist(const std::string& key) const {
    return _state->pendingDeepLink.contains(key);
}

void AppCore::clearDeepLinkURL() {
    _state->pendingDeepLink.clear();
}

void AppCore::processDeepLink(const std::string& link) {
    setDeepLinkValue(device().getKeyValueFromUrl(link));
    processDeepLinkURL();
}

// True tells the caller that the URL needs no further loading. That holds for a deep link even
// when its action could not run yet and is still pending.
bool AppCore::isDeepLinkOrFinishUrlString(const std::string& url) {
    if (url.find(base::Settings::text("web.finish_url")) != std::string::npos)
        return true;
    if (!GameHelper::isDeepLinkUrl(url))
        return false;
    processDeepLink(url);
    return true;
}

void AppCore::processDeepLinkURL() {
    // An early return keeps the link. The arrival of the product list is one of the moments that
    // try it again.
    if (_state->pendingDeepLink.empty() || !isLoggedIn() || IsApplicationRunningInBackground())
        return;
    // The action gets its values by reference, so it works on a copy that stays whole if
    // pendingDeepLink is changed while it runs.
    const TextMap link = _state->pendingDeepLink;
    if (processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(link, "", CallBackDialogType::None,
                                                                    AdInvokeSourceType::None))
        clearDeepLinkURL();
}

// False means "not now" and comes only from a private table that cannot be joined at the moment. A
// link with unknown keys returns true, so it is dropped instead of being tried forever.
bool AppCore::processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(const TextMap& values, const std::string&,
                                                                          CallBackDialogType, AdInvokeSourceType) {
    // An absent key gives nullopt, which keeps it apart from a key whose value is empty.
    const auto valueOf = [&](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };

    // Only the first of these keys that the link has is run.
    if (const auto code = valueOf("play_private")) {
        // Joining would give up the player's seat unasked. The table screen does ask.
        if (screenOnDisplay<GamePlayLayer>() || _state->tables.gameScene || _state->tables.isRejoining)
            return false;
        joinCreatePrivate(*code);
    } else if (const auto placement = valueOf("show_r_video")) {
        showRewardedVideo(*placement);
    } else if (valueOf("open_send_receive_gift_dialog")) {
        // With gift sharing off, no dialog opens, but the link still counts as handled.
        if (isGiftSharingEnable())
            showSendReceiveGiftLayer();
    } else if (const auto page = valueOf("open_webview_inside")) {
        showWebView(*page, "VEXLO");
    } else if (const auto subject = valueOf("show_mail_composer")) {
        sendEmailToSupport(subject == kDefaultValue ? "" : *subject);
    } else if (valueOf("delete_account_request")) {
        // The flag is false for the deletion request and true for taking it back.
        sendDeleteAccountRequest(false);
    } else if (valueOf("app_quit")) {
        engine::mainLoop().quit();
    } else if (valueOf("delete_account_request_cancel")) {
        sendDeleteAccountRequest(true);
    } else if (const auto video = valueOf("show_ulmek_video_ad"); video && !video->empty()) {
        // The reward and the landing address are optional and turn into empty texts when the link
        // lacks them. An empty video address starts nothing.
        playUlmekVideoAd(*video, valueOf("reward").value_or(""), valueOf("landing_url").value_or(""));
    }
    return true;
}
