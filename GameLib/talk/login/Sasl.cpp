/*
 * Turns a user's credential into the XML element that opens authentication. A handler first
 * chooses a mechanism from the server's offer, then creates it by name, and the mechanism's
 * StartSaslAuth builds the element. Both mechanisms share authElement for the credential; the
 * plain one wraps it in a larger element with the client's facts.
 */
#include "talk/login/Sasl.h"

#include "talk/login/XmppClientSettings.h"
#include "xmpp/Constants.h"
#include "xmpp/Encoding.h"

#include <algorithm>

namespace buzz {
namespace {

/// The credential is laid out as for PLAIN (RFC 4616), with no authorisation id.
XmlElement authElement(std::string_view mechanism, std::string_view user, std::string_view secret) {
    // Built by count, because a "\0" literal would be read as an empty string. User "ann" with
    // secret "pw" gives 7 bytes: NUL, ann, NUL, pw.
    std::string credential(1, '\0');
    credential.append(user).append(1, '\0').append(secret);
    XmlElement auth(QN_SASL_AUTH, talk_base::encodeBase64(credential));
    auth.setAttr(QN_MECHANISM, mechanism);
    return auth;
}

} // namespace

ClientFacts ClientFacts::of(const XmppClientSettings& settings) {
    return {.platform = settings.platform,
            .appVersion = settings.app_version,
            .resource = settings.resource,
            .language = settings.language,
            .latitude = settings.location.latitude,
            .longitude = settings.location.longitude,
            .networkType = settings.network_type,
            .loginType = settings.login_type,
            .deviceId = settings.device_id,
            .oldDeviceId = settings.old_user_device_id,
            .oldAndroidId = settings.old_user_android_id};
}

std::optional<XmlElement> SaslPlainMechanism::StartSaslAuth() {
    XmlElement login(QN_SASL_ULMEKAUTH);
    // These four go together: without a login type, the device ids are left out too.
    if (!_facts.loginType.empty()) {
        login.add(QN_SASL_LOGIN_TYPE, _facts.loginType);
        login.add(QN_SASL_DEVICE_ID, _facts.deviceId);
        login.add(QN_SASL_OLD_DEVICE_ID, _facts.oldDeviceId);
        login.add(QN_SASL_ANDROID_ID, _facts.oldAndroidId);
    }
    // Only the node of the JID is sent, without domain or resource.
    login.add(authElement(kPlainMechanism, _user.node(), _password.reveal()));
    login.add(QN_SASL_VERSION, _facts.appVersion);
    login.add(QN_SASL_PLATFORM, _facts.platform);
    login.add(QN_SASL_RESOURCE, _facts.resource);
    login.add(QN_SASL_LANGUAGE, _facts.language);
    return login;
}

std::optional<XmlElement> SaslCookieMechanism::StartSaslAuth() {
    XmlElement auth = authElement(_mechanism, _username, _cookie);
    if (!_tokenService.empty())
        auth.setAttr(QN_AUTH_SERVICE, _tokenService);
    return auth;
}

std::string PlainSaslHandler::ChooseBestSaslMechanism(const std::vector<std::string>& offered, bool encrypted) {
    // PLAIN needs an encrypted connection unless _allowPlain is set, and the server must offer
    // exactly that name, in capitals.
    const bool usable = (encrypted || _allowPlain) && std::ranges::count(offered, kPlainMechanism) > 0;
    return std::string(usable ? kPlainMechanism : "");
}

std::unique_ptr<SaslMechanism> PlainSaslHandler::CreateSaslMechanism(std::string_view name) {
    if (name != kPlainMechanism)
        return nullptr;
    // The mechanism holds its own copies, so it doesn't depend on the handler's lifetime.
    return std::make_unique<SaslPlainMechanism>(_user, _password, _facts);
}

} // namespace buzz
