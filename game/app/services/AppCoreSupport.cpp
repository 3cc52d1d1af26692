/*
 * Gives the player ways to get help and to rate the app. The page and mail addresses come from the
 * server's game settings, with the app's own settings as the fallback. The support mail gathers
 * the login, session and device details into one text and is handed to GameHelper. Web pages open
 * as a layer on the running scene, while the store page is opened outside the app.
 */
#include "app/AppInternals.h"

#include "engine/host/Services.h"
#include "screens/rating/ApplicationRatingManager.h"
#include "screens/web/WebViewLayer.h"
#include "sdk/device/GameHelper.h"
#include "sdk/storage/CredentialStore.h"

using namespace app;

namespace {

std::string orSetting(const std::string& fromServer, const char* setting) {
    return orElse(fromServer, base::Settings::text(setting));
}

/// Empty when the login has no stored identity.
std::string loginTypeForSupport(const AppCore& app) {
    // The stored login kind settles the social case before the session is looked at.
    if (defaults().getStringForKey(keys::kLoginKind) == keys::kSocial)
        return defaults().getStringForKey(keys::kSocialUserId).empty() ? "" : "FACEBOOK";
    // Must come before the guest case: an Apple session uses the guest domain and would otherwise
    // be reported as a guest.
    if (app.isLoggedInViaApple())
        return ulmek::CredentialStore::getInstance()->getStringForKey(keys::kAppleToken).empty() ? "" : "APPLE";
    return defaults().getStringForKey(keys::kGuestLogin).empty() ? "" : "GUEST";
}

} // namespace

std::string AppCore::storeLink() {
    // The market scheme leads to the package's page in the Android store app.
    return "market://details?id=" + base::Settings::text("app.package");
}

std::string AppCore::getQueryAndSupportUrl() const {
    return orSetting(_state->gameStuff.supportmail, "web.support_mail");
}

std::string AppCore::getHowToPlayUrl() const {
    return orSetting(_state->gameStuff.howtoplayurl, "web.help_page");
}

std::string AppCore::getFaqUrl() const {
    return orSetting(_state->gameStuff.faqurl, "web.help_page");
}

std::string AppCore::getPrivacyUrl() const {
    return orSetting(_state->gameStuff.privacyurl, "web.help_page");
}

std::string AppCore::getTermsAndConditionsUrl() const {
    return orSetting(_state->gameStuff.termsandconditionsurl, "web.terms_page");
}

std::string AppCore::getSupportEmailMessageBody() const {
    std::string body = "********** DO NOT DELETE **********\n";
    const auto addLine = [&](const char* label, const std::string& value) { body += label + value + '\n'; };

    addLine("Device id : ", publicDeviceId());
    // Without a stored identity, both the user and the login type are left out of the mail.
    if (const std::string loginType = loginTypeForSupport(*this); !loginType.empty()) {
        // The player's own record can be missing, and the line then stays blank. The bare JID
        // leaves out the resource, which names a connection and not the player.
        addLine("User id : ", getMineInfo() ? getMineInfo()->GetJid().bare().Str() : "");
        addLine("Login Type: ", loginType);
    }
    const std::string socialId = defaults().getStringForKey(keys::kSocialUserId);
    // Written only when a Facebook id is stored but the present login is of another kind; a
    // Facebook login is already named above.
    if (!socialId.empty() && defaults().getStringForKey(keys::kLoginKind) != keys::kSocial)
        addLine("FB id: ", socialId);
    addLine("Version : ", device().getAppVersion());
    addLine("Platform : ", getPlatform());
    addLine("OS Version : ", device().getDeviceOsVer());
    addLine("Device Model : ", device().getDeviceModel() + ", " + device().getDeviceOEM());
    return body + "***********************************\n\n";
}

void AppCore::sendEmailToSupport(const std::string& subject) {
    GameHelper::WriteEmailTo(getQueryAndSupportUrl(), subject, getSupportEmailMessageBody());
}

void AppCore::showWebView(const std::string& url, const std::string& title) {
    // Without an address or a screen on display the call does nothing, and the caller is not told.
    if (url.empty() || !screenOnDisplay())
        return;
    WebViewLayer* page = WebViewLayer::createWebView();
    page->setTag(WebViewLayer::kTag);
    page->setURLToWebView(url);
    runningScene()->addChild(page);
    page->setTitleToWebView(title);
}

void AppCore::showRateUsLayer(const std::string& text, const std::string& url) {
    // The server may send no text, so a built-in one is used in that case.
    ApplicationRatingManager::getInstance()->userTapOnRateButton(
        orElse(text, "Love playing 'Zirnn'? \n Please rate us."), url);
}

// Low ratings open the feedback page inside the app, and higher ones go out to the store. Without
// a feedback address, the store link is shown in the web view instead.
void AppCore::showRatingUrl(int stars) {
    const GameStuffStruct& settings = _state->gameStuff;
    // A setting of 1 counts as 2, so 1 and 2 both send one and two stars to feedback and three to
    // the store. A setting of 3 sends three stars to feedback as well, and 0 sends every rating
    // from one star up to the store.
    const int threshold = settings.lowrating == 1 ? 2 : settings.lowrating;
    if (stars <= threshold)
        showWebView(orElse(settings.lowratingurl, storeLink()), "Feedback");
    else
        engine::openUrl(storeLink());
}

void AppCore::ShowActionBarNotification(const std::string& title, bool flag, const std::string& text,
                                        const std::string& picturePath) {
    GameHelper::ShowActionBarNotification(title, flag, text, picturePath);
}
